// order_dispatch: one element of the Bessel and Hankel codes at any real order, `count`
// members of orders order, order + 1, ...: the function table's any-order evaluation of the
// code (functions/any_order.hpp: the special values at z = 0 and the reflection formulas for
// negative orders). A sequence of orders >= 0 goes to it together (evaluate_sequence gives each
// member the flag of its own order); members of negative order are formed one by one, each by
// the rules of its own order, so that a table whose first order is negative has each member
// with its own flag.
// member_flags: each member's own flag; error_flag: the largest of them, so that any failure
// shows.
#include <cmath>
#include <limits>

#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

namespace {

constexpr complex nan_value(std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::quiet_NaN());

// Ranges of a sequence whose first order is >= 0: members first .. first + members − 1 have
// the orders order + first, ...; each range is one call of the any-order evaluation.
class NonnegativeRanges final : public MemberRanges {
public:
    NonnegativeRanges(AnyOrderEvaluation evaluation, complex z, double order, Scaling scaling,
                      complex* r, const OrderWork& work)
        : evaluation_(evaluation), z_(z), order_(order), scaling_(scaling), r_(r), work_(work) {}
    int evaluate(int first, int members) const override {
        int flag = 0;
        const OrderWork shifted{work_.first_term + first, work_.second_term + first,
                                work_.scratch + first};
        evaluation_(z_, order_ + first, scaling_, members, r_ + first, shifted, flag);
        return flag;
    }

private:
    AnyOrderEvaluation evaluation_;
    complex z_;
    double order_;
    Scaling scaling_;
    complex* r_;
    OrderWork work_;
};

}  // namespace

int order_dispatch(int code, complex z, double order, Scaling scaling, int count,
                   const ElementMembers& members) {
    int error_flag = 0;
    if (count < 1) return error_flag;
    complex* const result = members.values;
    int* const member_flags = members.flags;
    complex* const first_term = members.work.first_term;
    complex* const second_term = members.work.second_term;
    complex* const scratch = members.work.scratch;
    const AnyOrderEvaluation evaluation = function_entry(code).any_order;
    if (evaluation == nullptr) {
        for (int k = 0; k < count; ++k) member_flags[k] = 0;
        return error_flag;
    }
    // A NaN or infinite order, and a NaN argument, compute nothing: NaN with flag 1 (input
    // error) for the order, flag 5 for the argument as the gateway shows it.
    if (std::isnan(z.real()) || std::isnan(z.imag())) {
        fill(result, count, nan_value);
        error_flag = 5;
        for (int k = 0; k < count; ++k) member_flags[k] = error_flag;
        return error_flag;
    }
    if (!std::isfinite(order)) {
        fill(result, count, nan_value);
        error_flag = 1;
        for (int k = 0; k < count; ++k) member_flags[k] = error_flag;
        return error_flag;
    }

    if (count == 1) {
        evaluation(z, order, scaling, 1, result, members.work, error_flag);
        member_flags[0] = error_flag;
        return error_flag;
    }

    // A sequence whose first order is negative: members of negative order one by one, each by
    // the rules of its own order; the members of order >= 0 (if any) together.
    int first_nonnegative = count;
    for (int k = 0; k < count; ++k) {
        const double nu_k = order + k;
        if (nu_k >= 0.0) {
            first_nonnegative = k;
            break;
        }
        int flag = 0;
        const OrderWork member_work{first_term + k, second_term + k, scratch + k};
        evaluation(z, nu_k, scaling, 1, result + k, member_work, flag);
        member_flags[k] = flag;
    }
    if (first_nonnegative < count) {
        const int f = first_nonnegative;
        const OrderWork rest{first_term + f, second_term + f, scratch + f};
        const NonnegativeRanges ranges(evaluation, z, order + f, scaling, result + f, rest);
        evaluate_sequence(ranges, count - f, member_flags + f);
    }
    for (int k = 0; k < count; ++k)
        if (member_flags[k] > error_flag) error_flag = member_flags[k];
    return error_flag;
}

}  // namespace quorvane::detail
