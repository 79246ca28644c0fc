#!/usr/bin/env bash
# Runs the benchmark programs of a build and writes the table of
# docs/PERFORMANCE.md: the machine (cores, CPU, load), the date, and each
# figure with the benchmark it comes from. Ratios (scaling, per page) are
# taken within this one run, so a busy machine slows both sides alike.
# Usage: scripts/bench-table.sh [build directory, default: build] [output, default: docs/PERFORMANCE.md]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/PERFORMANCE.md}
for b in bench_runcheck bench_mcr bench_load_cases bench_lightest bench_batch bench_word_export \
  bench_report_view bench_programs; do
  [ -x "$build/bench/$b" ] || { echo "$build/bench/$b is missing (build with NORVIK_BENCH=ON)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
load_before=$(cut -d' ' -f1 /proc/loadavg)
run() {
  local program=$1
  shift
  echo "== $program" >&2
  "$build/bench/$program" --benchmark_out="$work/$program.json" --benchmark_out_format=json \
    "$@" >/dev/null
}
run bench_runcheck --benchmark_min_time=0.2
run bench_mcr
run bench_load_cases --benchmark_min_time=0.2
run bench_lightest
run bench_batch --benchmark_filter='BM_EvaluateMember|BM_RunBatchStream'
QT_QPA_PLATFORM=offscreen run bench_word_export
run bench_report_view
run bench_programs
load_after=$(cut -d' ' -f1 /proc/loadavg)

python3 - "$work" "$out" "$load_before" "$load_after" <<'PY'
import json, os, subprocess, sys, datetime
work, out, load_before, load_after = sys.argv[1:5]
runs = {}
for name in os.listdir(work):
    with open(os.path.join(work, name)) as f:
        for b in json.load(f)["benchmarks"]:
            runs[b["name"]] = b

def find(prefix):
    for name, b in runs.items():
        if name.startswith(prefix):
            return b
    raise SystemExit("no benchmark " + prefix)

scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
def seconds(b):
    return b["real_time"] * scale[b["time_unit"]]

def ms(b):
    return "%.2f ms" % (seconds(b) * 1e3)

def us(b):
    return "%.1f µs" % (seconds(b) * 1e6)

cpu = "?"
with open("/proc/cpuinfo") as f:
    for line in f:
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
cores = os.cpu_count()
commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True,
                        text=True).stdout.strip()
today = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")

rows = []
def row(what, value, source):
    rows.append("| %s | %s | %s |" % (what, value, source))

row("RunCheck, one check with its report (member checks)", us(find("BM_RunCheck/member_checks:1")), "bench_runcheck")
row("EvaluateCheck, the same without the report", us(find("BM_EvaluateCheck/member_checks:1")), "bench_runcheck")
typed = find("BM_RunCheck/member_checks:1")
fresh = find("BM_RunCheckSolvedDiagram/fresh_model:1")
kept = find("BM_RunCheckSolvedDiagram/fresh_model:0")
row("RunCheck with M_cr by the eigenvalue solution, a new member every time", us(fresh), "bench_runcheck")
row("The same, the member's solution kept from the check before", us(kept), "bench_runcheck")
row("Either against RunCheck with the typed C1 (new member / kept)",
    "%.2f× / %.2f×" % (seconds(fresh) / seconds(typed), seconds(kept) / seconds(typed)), "bench_runcheck")
solves = [b for n, b in runs.items() if n.startswith("BM_SolveCriticalMoment/") and n.endswith("_median")]
row("One M_cr eigenvalue solution, median, the slowest of %d kinds of member" % len(solves),
    us(max(solves, key=seconds)) if solves else "?", "bench_mcr")
row("A file of 50 load cases (every case evaluated, the governing one reported)", us(find("BM_RunCheckForCases/50")), "bench_load_cases")
lightest_all = [b for n, b in runs.items() if n.startswith("BM_FindLightest/") and not n.startswith("BM_FindLightest/1/")]
row("Lightest section, 85 sections × 50 cases, every core", ms(lightest_all[0]) if lightest_all else "?", "bench_lightest")
row("Lightest section, one thread", ms(find("BM_FindLightest/1/")), "bench_lightest")
row("Lightest section with M_cr by the eigenvalue solution, one thread", ms(find("BM_FindLightestSolvedDiagram/1/")), "bench_lightest")
row("The same with a different loading in every case (no solution shared), one thread", ms(find("BM_FindLightestOwnLoadingPerCase/1/")), "bench_lightest")
row("`norvik-check` status line, whole process (start-up)", ms(find("BM_StatusLine")), "bench_programs")
row("`norvik-check --docx`, one case, whole process", ms(find("BM_Docx")), "bench_programs")
pdf1 = find("BM_Pdf/1/")
row("`norvik-check --pdf`, one case, whole process (%d pages)" % pdf1.get("pages", 0), ms(pdf1), "bench_programs")
pdf = find("BM_Pdf/2000/")
pages = pdf.get("pages", 0) or 1
row("`norvik-check --pdf`, 2000 cases, whole process (%d pages)" % pages,
    "%s, %.1f ms per page" % (ms(pdf), seconds(pdf) * 1e3 / pages), "bench_programs")
row("Word export in the process, with the 300 dpi picture", ms(find("BM_WordExport")), "bench_word_export")
row("The 300 dpi picture alone (PNG)", ms(find("BM_WordPicture")), "bench_word_export")
row("PDF of the default report in the process", ms(find("BM_ExportReportPdf")), "bench_report_view")
for n in (10000, 100000, 1000000):
    b = find("BM_Batch/rows:%d/one_core:0/" % n)
    row("Batch `--members --summary`, %s rows, every core" % format(n, ","),
        "%.2f s, %s rows/s, peak %.0f MiB" % (seconds(b), format(int(b["items_per_s"]), ","), b["peak_MiB"]),
        "bench_programs")
one = find("BM_Batch/rows:100000/one_core:1/")
all_ = find("BM_Batch/rows:100000/one_core:0/")
row("Batch, 100,000 rows held to one core", "%.2f s, %s rows/s" % (seconds(one), format(int(one["items_per_s"]), ",")), "bench_programs")
arith_all = find("BM_ArithmeticLoop/one_core:0")
arith_one = find("BM_ArithmeticLoop/one_core:1")
batch_scaling = all_["items_per_s"] / one["items_per_s"]
arith_scaling = arith_all["items_per_s"] / arith_one["items_per_s"]
row("Scaling one core → %d cores: batch / pure arithmetic loop" % int(all_["cores"]),
    "%.2f× / %.2f× = %.0f %%" % (batch_scaling, arith_scaling, 100 * batch_scaling / arith_scaling),
    "bench_programs")
stream_one = find("BM_RunBatchStream/1/")
row("Batch in the process, 100,000 rows, one thread", "%s rows/s" % format(int(stream_one["items_per_second"]), ","), "bench_batch")

text = """# Performance

Written by `scripts/bench-table.sh` from the Google Benchmark programs in `bench/`
(a RelWithDebInfo build); run it again to refresh. Whole-process figures start the built
programs as a user would (`bench/bench_programs.cpp`); peak memory is the child's
`ru_maxrss`. The batch table has catalogue sections with member checks, ten load cases per
element (`bench_programs.cpp`, `MembersFile`).

- Machine: %d cores, %s
- Date: %s, commit %s
- Load average before / after the run: %s / %s. On a shared machine every figure is
  slower than on an idle one; compare ratios taken within one run (scaling, per page)
  rather than absolute times between runs.

| What | Measured | Benchmark |
|---|---|---|
%s

Notes:
- `--docx` and `--pdf` as whole processes include writing the output durably (a
  temporary file flushed to the disk, then renamed); on a busy disk that wait can be
  most of the time. `BM_WordPicture` and `BM_WordExport` show the work itself.
- Where a one-case `--docx` spends its time (2026-12-17, this machine, load about 2; 82 ms
  in all): about 34 ms before the documents program's `main` and after it ends (7 ms of
  them `norvik-check` itself; a process linking Qt Gui binds about fifty libraries and
  takes the page faults of their first use), `QGuiApplication` 4 ms, the font database
  (fontconfig) 11 ms, the picture 20 ms, the Word export 8 ms, reading the document back
  and writing it durably 2-3 ms. Qt alone costs about 50 ms before any drawing. On this
  virtual machine a page touched for the first time costs about 20 µs (writing 64 MiB
  of fresh memory: 340 ms; the same memory again: 4 ms), so the picture is drawn in small
  bands on memory used again rather than on a whole image.
- Before and after the picture's bands, its rows equal to the row above written
  without zlib, and the column widths measured once per text (2026-12-17, this machine,
  same session, load 2.3-3.7, two runs each): `--docx` whole process 144 / 136 ms →
  97 / 89 ms (peak 42 → 28 MiB); the picture in the process 36 / 48 → 26 / 23 ms; the
  2000-case PDF 3174 / 2585 → 2698 / 2388 ms (83 pages, 38 / 31 → 33 / 29 ms a page);
  the PDF of the default report in the process 74 / 72 → 68 / 59 ms.
- Before and after the Word picture was drawn over FreeType and `norvik-check` wrote
  `--docx` itself, without Qt (2026-12-17, this machine, same session, three interleaved
  runs each, load 2.4-2.7; the table above predates it): `--docx` whole process
  88.9 / 84.3 / 98.8 ms → 46.5 / 48.1 / 45.1 ms (peak 27.5 → 9.8 MiB); the picture in the
  process 16.8 / 23.2 / 22.4 → 11.9 / 12.4 / 12.5 ms; the Word export in the process with
  it 25.2 / 27.5 / 24.7 → 18.8 / 17.1 / 19.5 ms. The Qt start (about 50 ms: the libraries,
  `QGuiApplication`, fontconfig) is gone from `--docx`; the font is found by its known
  paths instead.
- The PDF of many load cases costs Qt's text layout per table cell, about 200 cells a
  page, once to lay the table out and once to paint it. Qt 6.4's layout also draws a
  table's repeated header row by walking every later page of the table on each page it
  paints, so painting grows with the square of the pages: 8.9 ms of painting a page at
  1000 cases (43 pages) and 18.5 ms at 4000 (163 pages); without a header row 8.4 and
  10.7 ms.
- Before and after the eigenvalue solution of M_cr was made faster (2026-12-17, this
  machine, same session, each program held to one core, 20 interleaved repetitions, load
  1.7-3.4): RunCheck with a new member every time against RunCheck with the typed C1
  2.77× → 2.06× on an otherwise idle core, 2.45× → 1.98× on a core shared with other
  work; with the member's solution kept 1.10× both; one solution (`bench_mcr`, five kinds
  of member) 12.7-55.1 → 8.3-30.5 µs; the lightest section with a different loading in
  every case, one thread, 136 → 95 ms. The mesh and the element counts are as before.
  The benchmark's new member (48 unknowns) takes nine Lanczos steps either way; what
  changed is the work around them: band loops of one fixed width run as sums along rows,
  the largest Ritz value comes from Laguerre's method instead of bisection, and the
  steps may stop once the Ritz value's error, residual²/gap, is below 10⁻⁹ of it.
- The batch reads the table and keeps the per-element summaries on one thread, about a
  ninth of its processor time; the rest runs on every core. On a machine whose cores
  are busy with other work, both the one-core and the all-core runs get what the
  scheduler leaves, and the scaling figure says more about the machine than the batch.
- The PDF's pages, before and after laying the document out once (2026-12-17, this
  machine, same session, interleaved runs, load 1.1-1.2; median of 7, 15 and 3 runs,
  whole process): 2000 cases 1850 → 1410 ms (min 1840 → 1290), 83 → 85 pages, 22.3 →
  16.6 ms a page; 500 cases 640 → 390 ms (23 → 25 pages); 4000 cases 5720 → 4290 ms
  (min 5510 → 2960; 163 → 165 pages); one case 120 → 120 ms (5 pages). The pages
  before were wrong: a heading moved to a new page had Qt lay out again only from it,
  and chapters 4 to 6 went missing from every file with a table of load cases
  (greda-kombinacije among the examples), hence the two pages more. Where the
  2000-case PDF spends its time now (load about 1): building the document with the
  first 30 rows of the load-case table 55-75 ms, deciding the page breaks 15-20 ms,
  typing the other rows 80 ms, Qt's one layout of them 410-430 ms, painting 700-730 ms
  (Qt's drawing of the document 41 %% of the process, of which the table cells' own
  look-ups in Qt are a large part; compressing the page streams 9 %%). Qt 6.4 paints
  every page of a long table's outer border and walks every page for the repeated
  header row on each page it paints, so painting grows somewhat faster than the pages
  (15.2 ms a page from 500 to 2000 cases, 18 ms at 4000).
- The long table's rows past the page where the document's rows end laid out and
  painted by `TLongTable` instead of Qt (2026-12-17, this machine, same session, five
  interleaved runs each, load 1.0-1.1, median, whole process): 500 cases 612 → 309 ms
  (25 pages both, 24.5 → 12.4 ms a page), 2000 cases 2052 → 534 ms (85 pages, 24.1 →
  6.3 ms a page), 4000 cases 4609 → 824 ms (165 pages, 27.9 → 5.0 ms a page). The
  pages after the first few now cost about 3.6 ms each ((824 − 534) ms / 80 pages),
  the same from 2000 to 4000 cases; what is left of 500 cases' 309 ms is mostly the
  report before the table. `BM_Pdf` (bench_programs, two interleaved runs of each
  build, load 1.2-1.7): one case 128 → 124-125 ms, 2000 cases 1379-1386 → 355-451 ms
  (16.3 → 4.2-5.3 ms a page), 4000 cases 549-560 ms (3.4 ms a page; not in the
  benchmark before); peak memory at 2000 cases 43.1 → 34.7 MiB. Where the 2000-case run spends its time now (perf, by
  library): Qt Gui 28 %% (the document's first pages, the PDF engine's text items),
  zlib 15 %% (compressing the page streams), Qt Core 12 %%, libc 12 %%, the kernel 11 %%,
  HarfBuzz 6 %% and FreeType 5 %% (laying out the distinct cells, the embedded fonts'
  subsets), the dynamic loader 4 %%. The text of every page (`pdftotext -layout`) is
  the same as before for 500, 2000 and 4000 cases and every example; pages drawn at
  100 dpi differ only along the table's lines (mean 2.6 of 255 on a table page): Qt
  fills every edge on its own and paints every page's piece of the outer border on
  each page (a sliver of the previous page's shows at the top), `TLongTable` fills a
  page's edges as one path and its own piece of the border alone.
- The three programs of the checker (2026-12-17, this machine, load 0.8-2): linking the
  Word writer into `norvik-check` itself put libzip (and OpenSSL's libcrypto through
  it), pugixml and FreeType into every start: 337 page faults instead of 154, a status
  line 13.4 ms instead of 8.7 ms (`perf stat`, 40 runs, same minute). With the Word
  writer in `norvik-check-word`, a status line is back to 154 faults and the same time
  as before; `--docx` pays one more `exec` (about 5 ms here): 50-52 ms for
  `norvik-check-word` alone, 57-61 ms through `norvik-check` on this machine at load
  2-3, where a status line took 7-8 ms (2 ms on a quiet one).
- The tables now fit the page (Qt's separate borders were left out of the column
  widths, and the page cut off every table's right edge), and a header wraps before the
  rows do. With short case names the load-case table's rows keep one line, about 40
  to a page: the 2000-case file has 52 pages instead of 85 (80 with the borders alone,
  its rows of two lines then breaking over pages and sending the table back to Qt).
""" % (cores, cpu, today, commit, load_before, load_after, "\n".join(rows))
with open(out, "w") as f:
    f.write(text)
print(text)
PY
