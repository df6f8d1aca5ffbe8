// evaluate_sequence: members 0..count-1 of consecutive orders, evaluated together, each with the
// value and flag that an evaluation of its own order gives.
//
// A driver returns one flag for a whole sequence: overflow when its top member overflows, and the
// loss-of-significance flag of the top order; its finite lower members would then be shown as
// +inf, or as less precise than they are. So when the whole sequence does not come back with
// flag 0, the members are sorted into runs of equal own flag, and each run is evaluated as one
// shorter sequence:
//   1. the own flags of the first and the last member (for an overflowing sequence also of
//      every 32nd member: overflow need not be monotone in the order), and, between two
//      known members of different flags, the boundary by bisection on own flags (log2 of the
//      distance in single evaluations per boundary);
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

// The spacing of the own-flag samples inside a range that overflows (see settle).
constexpr int overflow_sample_step = 32;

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
    // Overflow need not be monotone in the order: continued into the left half-plane, K, H and
    // Y overflow at low orders (through the I term) and at high orders, and may be finite in
    // between. So for flag 2 the own flags are sampled every overflow_sample_step members as
    // well as at the ends; a finite run narrower than that lies within a fraction of a decimal
    // order of the largest double. The other flags are monotone in the order (input errors
    // and no convergence throughout, loss of significance above a bound).
    const int step = evaluated == 2 ? overflow_sample_step : members;
    const int last_flag = own_flag(ranges, last);
    int start = first;  // the current run: from start, own flag start_flag
    int start_flag = own_flag(ranges, first);
    int anchor = first;  // the last member known to have start_flag
    for (;;) {
        const int next = last - anchor > step ? anchor + step : last;  // no int overflow
        const int next_flag = next == last ? last_flag : own_flag(ranges, next);
        if (next_flag == start_flag) {
            anchor = next;
            if (next == last) break;
            continue;
        }
        // Bisection between anchor (start_flag) and next (another flag) for the run's end.
        int lo = anchor;
        int hi = next;
        int hi_flag = next_flag;
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            const int f = own_flag(ranges, mid);
            if (f == start_flag) {
                lo = mid;
            } else {
                hi = mid;
                hi_flag = f;
            }
        }
        settle_run(ranges, start, lo - start + 1, start_flag, evaluated, false, flags);
        start = hi;
        start_flag = hi_flag;
        anchor = hi;
    }
    settle_run(ranges, start, last - start + 1, start_flag, evaluated, start == first, flags);
}

}  // namespace

void evaluate_sequence(const MemberRanges& ranges, int count, int* member_flags) {
    if (count < 1) return;
    settle(ranges, 0, count, ranges.evaluate(0, count), member_flags);
}

}  // namespace quorvane::detail
