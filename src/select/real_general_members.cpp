// real_general_members: a sequence of J, Y, I or K on the positive real axis, member by member
// from the real-arithmetic compositions (real_j_value … real_k_value). The members are formed
// first and written only when all of them succeeded, so that a request one member of which is
// near the ends of the range (the general path zeroes or flags such members) goes to the
// general path whole.
#include "select/real_general_region.hpp"
#include "select/real_order01_ik_region.hpp"
#include "select/real_order01_jy_region.hpp"

namespace quorvane::detail {

namespace {

// A member of order 0 or 1 from the generated approximations, where their range holds x (the
// same values as the single calls of those orders): J, Y on [real_order01_lowest,
// real_order01_highest]; I, K from 1e-300 up, plain I to x = 700 (real_order01_ik_region.hpp).
// false: the member is left to the compositions (the request goes to the general path when
// they decline). A member outside [1e-280, 1e280] sends the request to the general path, as the
// compositions' members do.
bool order01_member(RealFamily family, double nu, double x, Scaling scaling, double& v) {
    if (nu != 0.0 && nu != 1.0) return false;
    const int n = nu == 0.0 ? 0 : 1;
    switch (family) {
        case RealFamily::j:
        case RealFamily::y:
            if (!(x >= real_order01_lowest && x <= real_order01_highest)) return false;
            v = family == RealFamily::j ? real_order01_j(nu, x) : real_order01_y(nu, x);
            return true;
        case RealFamily::i:
            if (!(x >= 1e-300) || (scaling == Scaling::plain && x > 700.0)) return false;
            v = real_order01_i(n, x, scaling);
            return true;
        case RealFamily::k:
            if (!(x >= 1e-300)) return false;
            v = real_order01_k(n, x, scaling);
            return true;
    }
    return false;
}

}  // namespace

bool real_general_members(RealFamily family, double order, double x, Scaling scaling, int count,
                          complex* values) {
    if (count < 1 || count > real_general_members_max) return false;
    double members[real_general_members_max];
    for (int j = 0; j < count; ++j) {
        const double nu = order + j;
        bool done = false;
        if (order01_member(family, nu, x, scaling, members[j])) {
            done = real_value_in_range(members[j]);
        } else {
            switch (family) {
                case RealFamily::j: done = real_j_value(nu, x, members[j]); break;
                case RealFamily::y: done = real_y_value(nu, x, members[j]); break;
                case RealFamily::i: done = real_i_value(nu, x, scaling, members[j]); break;
                case RealFamily::k: done = real_k_value(nu, x, scaling, members[j]); break;
            }
        }
        if (!done) return false;
    }
    for (int j = 0; j < count; ++j) values[j] = complex(members[j], 0.0);
    return true;
}

}  // namespace quorvane::detail
