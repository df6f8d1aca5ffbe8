// real_general_members: a sequence of J, Y, I or K on the positive real axis, member by member
// from the real-arithmetic compositions (real_j_value … real_k_value). The members are formed
// first and written only when all of them succeeded, so that a request one member of which is
// near the ends of the range (the general path zeroes or flags such members) goes to the
// general path whole.
#include "select/real_general_region.hpp"

namespace quorvane::detail {

bool real_general_members(RealFamily family, double order, double x, Scaling scaling, int count,
                          complex* values) {
    if (count < 1 || count > real_general_members_max) return false;
    double members[real_general_members_max];
    for (int j = 0; j < count; ++j) {
        const double nu = order + j;
        bool done = false;
        switch (family) {
            case RealFamily::j: done = real_j_value(nu, x, members[j]); break;
            case RealFamily::y: done = real_y_value(nu, x, members[j]); break;
            case RealFamily::i: done = real_i_value(nu, x, scaling, members[j]); break;
            case RealFamily::k: done = real_k_value(nu, x, scaling, members[j]); break;
        }
        if (!done) return false;
    }
    for (int j = 0; j < count; ++j) values[j] = complex(members[j], 0.0);
    return true;
}

}  // namespace quorvane::detail
