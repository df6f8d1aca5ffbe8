// evaluate_sequence: members 0..count-1 of consecutive orders, evaluated together, each with the
// value and flag that an evaluation of its own order gives.
//
// A driver returns one flag for a whole sequence: overflow when its top member overflows, and the
// loss-of-significance flag of the top order; its finite lower members would then be shown as
// +inf, or as less precise than they are. So when the whole sequence does not come back with
// flag 0, the members are sorted into runs of equal own flag, and each run is evaluated as one
// shorter sequence:
//   1. the own flags of the first and the last member, and, where they differ, the boundary of
//      the first run by bisection on own flags (log2(count) single evaluations per boundary);
//   2. a run whose own flag is that of the whole evaluation keeps the values of the whole
//      evaluation (the probed members hold their own single values); any other run is
//      evaluated as a sequence of its own;
//   3. a run whose sequence still does not come back with the run's flag (a flag that is not
//      monotone in the order inside it) is halved, and each half evaluated and sorted again,
//      down to single members if need be.
// A sequence with flag 0 costs nothing more; one whose top members overflow costs the whole
// evaluation, a few single evaluations and the evaluation of the lower run.
#include "gateway/order_dispatch.hpp"

namespace quorvane::detail {

namespace {

void assign(int* flags, int first, int members, int flag) {
    for (int k = first; k < first + members; ++k) flags[k] = flag;
}

// Own flag of member k (its own value is written into its slot).
int own_flag(const MemberRanges& ranges, int k) { return ranges.evaluate(k, 1); }

void settle(const MemberRanges& ranges, int first, int members, int evaluated, int* flags);

// A run [first, first + members) whose members all have the own flag `flag`; `evaluated` is the
// flag of the evaluation whose values its slots hold (a range containing the run), and
// whole_range says whether that range is the run itself.
void settle_run(const MemberRanges& ranges, int first, int members, int flag, int evaluated,
                bool whole_range, int* flags) {
    if (members == 1 || flag == evaluated) {
        // A single member holds its own value (it was probed); otherwise the values of an
        // evaluation with the members' own flag stand.
        assign(flags, first, members, flag);
        return;
    }
    const int run_flag = whole_range ? evaluated : ranges.evaluate(first, members);
    if (run_flag == flag) {
        assign(flags, first, members, flag);
        return;
    }
    // The run as a sequence does not give its members' flag: halve it.
    const int half = members / 2;
    settle(ranges, first, half, ranges.evaluate(first, half), flags);
    settle(ranges, first + half, members - half, ranges.evaluate(first + half, members - half),
           flags);
}

// The slots [first, first + members) hold the values of one evaluation of exactly this range,
// which returned `evaluated`.
void settle(const MemberRanges& ranges, int first, int members, int evaluated, int* flags) {
    if (evaluated == 0 || members == 1) {
        assign(flags, first, members, evaluated);
        return;
    }
    const int last = first + members - 1;
    const int last_flag = own_flag(ranges, last);
    int start = first;
    int start_flag = own_flag(ranges, first);
    while (start <= last) {
        int end = last;  // the run's last member
        int next_flag = 0;
        if (start_flag != last_flag) {
            // Bisection: own flag start_flag at lo, another at hi.
            int lo = start;
            int hi = last;
            next_flag = last_flag;
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                const int f = own_flag(ranges, mid);
                if (f == start_flag) {
                    lo = mid;
                } else {
                    hi = mid;
                    next_flag = f;
                }
            }
            end = lo;
        }
        const int run_members = end - start + 1;
        settle_run(ranges, start, run_members, start_flag, evaluated, run_members == members,
                   flags);
        start = end + 1;
        start_flag = next_flag;
    }
}

}  // namespace

void evaluate_sequence(const MemberRanges& ranges, int count, int* member_flags) {
    if (count < 1) return;
    settle(ranges, 0, count, ranges.evaluate(0, count), member_flags);
}

}  // namespace quorvane::detail
