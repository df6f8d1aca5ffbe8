// Prints J_0.5(3+4i) through the installed library, then the library's version; exit status 0
// when the flag is 0 and the library is the version of the header it was compiled with.
#include <cstdio>
#include <cstring>

#include <quorvane/quorvane.hpp>

int main() {
    quorvane::Flag flag = quorvane::Flag::input_error;
    const std::complex<double> j = quorvane::besselj(0.5, {3.0, 4.0}, quorvane::Scaling::plain, &flag);
    std::printf("%.17g %.17g %d\n", j.real(), j.imag(), static_cast<int>(flag));
    std::printf("%s\n", quorvane::version());
    if (std::strcmp(quorvane::version(), QUORVANE_VERSION) != 0) return 2;
    return flag == quorvane::Flag::normal ? 0 : 1;
}
