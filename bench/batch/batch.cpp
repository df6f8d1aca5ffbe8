// Throughput of the command's batch reader beside what the module itself costs on the same
// lines, in the same run. The lines are those of bench/batch_million.sh (codes J I K Y H1 H2 Ai
// Bi and 68 in turn, orders 0 to 3.5, arguments over [-8, 8]^2, both scalings). Contenders:
//   reader      the reader of `quorvane --batch` in process: the text fed in reads of 256 KiB,
//               each followed by a flush as the command does; parsing, grouping, evaluating
//               and formatting included, the output discarded;
//   module      the module alone through its array interface: for each block of 4096 lines,
//               one elementwise call per function code and scaling on arrays filled before the
//               timing (the floor of any reader that calls the module);
//   per line    the module called once per line with 1 x 1 arrays (as the reader used to).
// Each figure is the median over the runs of the thread's CPU time per line.
//   bench_batch [--points LINES] [--runs R]
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../common/harness.hpp"
#include "batch.hpp"
#include "host.hpp"

namespace {

struct Request {
    double code, nu, re, im, scaling;
};

std::vector<Request> requests(std::size_t n) {
    static const double codes[] = {74, 73, 75, 89, 72, 144, 65, 66, 68};
    std::vector<Request> r(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double c = codes[i % 9];
        const double nu = (c == 65 || c == 66) ? static_cast<double>(i % 2) : static_cast<double>(i % 8) / 2;
        r[i] = {c, nu, static_cast<double>(i % 1601) / 100 - 8, static_cast<double>(i % 1597) / 100 - 8,
                static_cast<double>(i % 2)};
    }
    return r;
}

std::string text_of(const std::vector<Request>& r) {
    std::string text;
    char line[128];
    for (const Request& q : r) {
        const int n = std::snprintf(line, sizeof line, "%g %g %.17g %.17g %g\n", q.code, q.nu, q.re,
                                    q.im, q.scaling);
        text.append(line, static_cast<std::size_t>(n));
    }
    return text;
}

quorvane::host::Array scalar(double v) {
    quorvane::host::Array a = quorvane::host::make_array(1, 1, false);
    vq_handle h = a.get();
    *VQGETPR(&h) = v;
    return a;
}

// The calls of the module contender: per block, per code and scaling, the arrays.
struct GroupCall {
    quorvane::host::Array code, nu, z, scaling;
};

std::vector<GroupCall> group_calls(const std::vector<Request>& r, std::size_t block) {
    std::vector<GroupCall> calls;
    for (std::size_t start = 0; start < r.size(); start += block) {
        std::map<std::pair<double, double>, std::vector<const Request*>> groups;
        for (std::size_t i = start; i < r.size() && i < start + block; ++i)
            groups[{r[i].code, r[i].scaling}].push_back(&r[i]);
        for (const auto& [key, members] : groups) {
            GroupCall g{scalar(key.first), quorvane::host::make_array(static_cast<std::int32_t>(members.size()), 1, false),
                        quorvane::host::make_array(static_cast<std::int32_t>(members.size()), 1, true),
                        scalar(key.second)};
            vq_handle nu = g.nu.get();
            vq_handle z = g.z.get();
            for (std::size_t k = 0; k < members.size(); ++k) {
                VQGETPR(&nu)[k] = members[k]->nu;
                VQGETPR(&z)[k] = members[k]->re;
                VQGETPI(&z)[k] = members[k]->im;
            }
            calls.push_back(std::move(g));
        }
    }
    return calls;
}

double first_value(const quorvane::host::CallOutcome& outcome) {
    if (outcome.failed) {
        std::fprintf(stderr, "bench_batch: the module failed: %s\n", outcome.message.c_str());
        std::exit(1);
    }
    vq_handle values = outcome.outputs[0].get();
    return *VQGETPR(&values);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options options = bench::parse_options(
        argc, argv, "--points: the number of lines (default 200000); CPU time per line, medians over the runs");
    if (options.points == 20000) options.points = 200000;  // the harness's default is per case
    std::string error;
    const auto module = quorvane::host::Module::open(QUORVANE_MODULE_DIR, "quorvane", error);
    if (!module) {
        std::fprintf(stderr, "bench_batch: %s\n", error.c_str());
        return 1;
    }
    const std::vector<Request> lines = requests(options.points);
    const std::string text = text_of(lines);
    const std::vector<GroupCall> calls = group_calls(lines, quorvane::cli::BatchReader::block_lines);
    quorvane::host::Array code = scalar(0), nu = scalar(0), scaling = scalar(0);
    quorvane::host::Array z = quorvane::host::make_array(1, 1, true);
    const std::vector<vq_handle> single = {code.get(), nu.get(), z.get(), scaling.get()};

    const double n = static_cast<double>(lines.size());
    double sink = 0.0;
    std::vector<double> reader_ns, module_ns, per_line_ns;
    for (int run = 0; run < options.runs; ++run) {
        std::size_t bytes = 0;
        double start = bench::thread_ns();
        {
            quorvane::cli::BatchReader reader(
                *module,
                [&bytes](std::string_view t) {
                    bytes += t.size();
                    return true;
                },
                [](std::string_view) { return true; });
            constexpr std::size_t piece = 1 << 18;
            for (std::size_t p = 0; p < text.size(); p += piece) {
                reader.feed(std::string_view(text).substr(p, piece));
                reader.flush();
            }
            reader.finish();
        }
        reader_ns.push_back((bench::thread_ns() - start) / n);
        sink += static_cast<double>(bytes);

        start = bench::thread_ns();
        for (const GroupCall& g : calls)
            sink += first_value(module->call(2, {g.code.get(), g.nu.get(), g.z.get(), g.scaling.get()}));
        module_ns.push_back((bench::thread_ns() - start) / n);

        start = bench::thread_ns();
        for (const Request& q : lines) {
            vq_handle h = single[0];
            *VQGETPR(&h) = q.code;
            h = single[1];
            *VQGETPR(&h) = q.nu;
            h = single[2];
            *VQGETPR(&h) = q.re;
            *VQGETPI(&h) = q.im;
            h = single[3];
            *VQGETPR(&h) = q.scaling;
            sink += first_value(module->call(2, single));
        }
        per_line_ns.push_back((bench::thread_ns() - start) / n);
    }
    const double reader = bench::median(reader_ns);
    const double floor = bench::median(module_ns);
    const double per_line = bench::median(per_line_ns);
    std::printf("%zu mixed lines, median of %d runs, CPU time per line\n", lines.size(), options.runs);
    std::printf("| contender | ns per line | lines per CPU second | ratio to module |\n|---|---:|---:|---:|\n");
    for (const auto& [name, ns] : {std::pair{"reader", reader}, {"module", floor}, {"per line", per_line}})
        std::printf("| %s | %.0f | %.0f | %.2f |\n", name, ns, 1e9 / ns, ns / floor);
    std::printf("(sink %g)\n", sink);
    return 0;
}
