/*
 * Builds only while this header stands alone; running it returns 0.
 */
#include <quorvane/spherical.hpp>
int main() {}
