/*
 * Compiles only if the header itself brings in everything it needs.
 */
#include <quorvane/quorvane.hpp>
int main() {}
