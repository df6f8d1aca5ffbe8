// k_uniform: K(ν + j − 1, z), j = 1..count, for large order ν, in either half-plane, from the
// uniform asymptotic expansions. It only chooses the form by the angle of z: the Airy-type form
// (KAiryForm) when |Im z| > airy_type_form_ratio·|Re z|, where the Debye form would approach its
// turning point, otherwise the Debye form (KDebyeForm). Both take every parameter unchanged.
// result: zeroed, the members set to zero; or overflow.
#include <cmath>

#include "methods/uniform_methods.hpp"
#include "select/regions.hpp"
#include "select/select.hpp"

namespace quorvane::detail {

void k_uniform(complex z, double order, Scaling scaling, Rotation rotation, int count,
               complex* values, SequenceResult& result, const Limits& limits,
               const KUniformShare* share_in, KUniformShare* share_out) {
    result = SequenceResult{};
    if (takes_airy_type_form(z)) {
        k_uniform_skeleton<KAiryForm>(z, order, scaling, rotation, count, values, result,
                                      limits, share_in, share_out);
    } else {
        k_uniform_skeleton<KDebyeForm>(z, order, scaling, rotation, count, values, result,
                                       limits, share_in, share_out);
    }
}

}  // namespace quorvane::detail
