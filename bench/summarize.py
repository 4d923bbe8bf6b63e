#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Sums up a leaves_bench JSON report against the layout targets.

Every comparison was timed in turn inside one benchmark, so each of its
counters (seconds per page or per paint) met the same machine load. Times
shown are medians over the repetitions; a ratio is the median of the
repetitions' own ratios, so that a burst of load in one repetition, which hits
every contender of that repetition alike, does not skew it."""
import json
import re
import sys
from statistics import median

SIZES = (1, 10, 100, 1000)
PROSE, VARIED, REPORT, LEDGER = "BM_Prose", "BM_VariedProse", "BM_Report", "BM_LedgerTable"
LAYOUT_PEERS = {"qtextlayout": "QTextLayout", "qtextdocument": "QTextDocument",
                "qtextdocument_qt": "QTextDocument (Qt defaults)"}
PDF_PEERS = {"qpdfwriter": "QPdfWriter glyph runs", "cairo": "cairo"}


def load(path):
    """{(family, arg): {counter: median over repetitions, "_reps": [the repetitions' counters]}}"""
    runs = {}
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
                continue
            m = re.match(r"([^/]+)(?:/(\d+))?", b["name"])
            key = (m.group(1), int(m.group(2)) if m.group(2) else None)
            runs.setdefault(key, []).append(b)
    return {k: {**{c: median(r[c] for r in v) for c, x in v[0].items()
                   if isinstance(x, (int, float)) and not isinstance(x, bool) and all(c in r for r in v)},
                "_reps": v}
            for k, v in runs.items()}


def ratio(run, numerator, denominator):
    """The median over the repetitions of numerator / denominator (counter names)."""
    return median(r[numerator] / r[denominator] for r in run["_reps"])


def best_ratio(run, peers, ours, suffix="_per_page"):
    """The median over the repetitions of the fastest peer's time over ours."""
    return median(min(r[p + suffix] for p in peers if p + suffix in r) / r[ours + suffix] for r in run["_reps"])


def verdict(ok):
    return "met" if ok else "MISSED"


def us(run, contender):
    return run[contender + "_per_page"] * 1e6


def best_peer(run, peers):
    """The fastest of the peers that ran: (key, seconds per unit)."""
    timed = [(p, run[p + "_per_page"]) for p in peers if p + "_per_page" in run]
    return min(timed, key=lambda t: t[1])


def layout_document(label, run):
    """Time per page of a document's contenders, its speedup over the fastest
    Qt peer and its distance from the floor."""
    shown = [("TLeaves", "leaves"), ("floor", "floor"), ("fast floor", "fast_floor")] + \
        [(n, p) for p, n in LAYOUT_PEERS.items()]
    print(f"{label} layout, time per page (us): " +
          ", ".join(f"{name} {us(run, key):.1f}" for name, key in shown if key + "_per_page" in run))
    peer, _ = best_peer(run, LAYOUT_PEERS)
    speedup = best_ratio(run, LAYOUT_PEERS, "leaves")
    # The floor to beat is the faster wrap (eight advances at a time); the
    # one-at-a-time floor is shown beside it as first measured.
    first = ratio(run, "leaves_per_page", "floor_per_page")
    floor = ratio(run, "leaves_per_page", "fast_floor_per_page") if "fast_floor_per_page" in run else first
    print(f"{label} layout speedup vs best Qt peer ({LAYOUT_PEERS[peer]}): {speedup:.1f} x")
    print(f"{label} layout time vs floor: {floor:.2f} x")
    print(f"{label} layout time vs one-at-a-time floor: {first:.2f} x")
    return speedup, floor


def layout_summary(runs):
    """The prose (100 pages) and the report: the worse of the two counts."""
    documents = [(label, runs[key]) for label, key in (("prose", (PROSE, 100)), ("varied prose", (VARIED, 100)),
                                                        ("report", (REPORT, None)))
                 if key in runs]
    if not documents:
        return
    figures = [layout_document(label, run) for label, run in documents]
    speedup = min(s for s, _ in figures)
    floor = max(f for _, f in figures)
    print(f"layout speedup target >= 25x vs best Qt peer: {verdict(speedup >= 25)}")
    print(f"layout time vs floor target <= 2x: {verdict(floor <= 2)}")
    print(f"layout speedup vs best Qt peer: {speedup:.1f} x")
    print(f"layout time vs floor: {floor:.2f} x")
    cold = runs.get(("BM_ColdProse", 100))
    if cold and (PROSE, 100) in runs:
        warm = runs[(PROSE, 100)]["leaves_per_page"]
        print(f"prose layout, time per page (us): warm {warm * 1e6:.1f}, cold {cold['time_per_page'] * 1e6:.1f}")
        print(f"prose layout cold vs warm: {cold['time_per_page'] / warm:.2f} x")


def table_summary(runs):
    """The ledger: columned rows against a QTextDocument table (the first
    peer, kept), QTextLayout per cell and the floor."""
    if (LEDGER, None) not in runs:
        return
    run = runs[(LEDGER, None)]
    speedup = us(run, "qtextdocument") / us(run, "leaves")
    bytes_per_page = round(run["bytes_per_page"])
    print(f"table time per page (us): TLeaves {us(run, 'leaves'):.1f}, QTextDocument {us(run, 'qtextdocument'):.1f}, "
          f"QTextLayout {us(run, 'qtextlayout'):.1f}, floor {us(run, 'floor'):.1f}")
    print(f"table speedup target >= 20x: {verdict(speedup >= 20)}")
    print(f"table bytes per page target < 24576: {verdict(bytes_per_page < 24576)}")
    print(f"table layout speedup vs QTextDocument: {speedup:.1f} x")
    print(f"table recorded bytes per page: {bytes_per_page}")
    peer, _ = best_peer(run, LAYOUT_PEERS)
    best = best_ratio(run, LAYOUT_PEERS, "leaves")
    print(f"table layout speedup target >= 20x vs best Qt peer ({LAYOUT_PEERS[peer]}): {verdict(best >= 20)}")
    print(f"table layout speedup vs best Qt peer: {best:.1f} x")
    print(f"table layout time vs floor: {ratio(run, 'leaves_per_page', 'floor_per_page'):.2f} x")


def tagged_pdf(runs):
    """A tagged export of the mixed document against its untagged export."""
    run = runs.get(("BM_TaggedPdfExport", 100))
    if not run:
        return
    cost = ratio(run, "tagged_per_page", "untagged_per_page")
    print(f"tagged pdf, time per page (us): tagged {us(run, 'tagged'):.0f}, untagged {us(run, 'untagged'):.0f}, "
          f"bytes {run['tagged_pdf_bytes']:.0f} against {run['untagged_pdf_bytes']:.0f}")
    print(f"tagged pdf export cost target <= 1.3x: {verdict(cost <= 1.3)}")
    print(f"tagged pdf export cost vs untagged: {cost:.2f} x")


def pdf_export(runs):
    """Writing 100 laid-out pages against QTextDocument::print (the first
    peer, kept) and the glyph-run writers; from the text against
    QTextDocument."""
    export, from_text = runs.get(("BM_PdfExport", 100)), runs.get(("BM_PdfFromText", 100))
    speedups = {}
    for label, run in (("writing", export), ("from text", from_text)):
        if run:
            speedups[label] = us(run, "qtextdocument") / us(run, "leaves")
            print(f"pdf {label}, time per page (us): TLeaves {us(run, 'leaves'):.0f}, "
                  f"QTextDocument {us(run, 'qtextdocument'):.0f} ({speedups[label]:.1f} x)")
    if not export:
        return
    ratio = export["leaves_pdf_bytes"] / export["qtextdocument_pdf_bytes"]
    print(f"pdf export speedup target >= 2.5x: {verdict(speedups['writing'] >= 2.5)}")
    print(f"pdf bytes ratio target <= 0.75: {verdict(ratio <= 0.75)}")
    print(f"pdf export speedup vs QTextDocument: {speedups['writing']:.1f} x")
    if "from text" in speedups:
        print(f"pdf from text speedup vs QTextDocument: {speedups['from text']:.1f} x")
    print(f"pdf bytes ratio vs QTextDocument: {ratio:.2f}")

    for key, name in PDF_PEERS.items():
        print(f"pdf writing, {name}, time per page (us): {us(export, key):.0f} "
              f"({export[key + '_per_page'] / export['leaves_per_page']:.1f} x), bytes {export[key + '_pdf_bytes']:.0f}")
    peer, _ = best_peer(export, PDF_PEERS)
    speedup = best_ratio(export, PDF_PEERS, "leaves")
    smallest = min(PDF_PEERS, key=lambda p: export[p + "_pdf_bytes"])
    bytes_ratio = export["leaves_pdf_bytes"] / export[smallest + "_pdf_bytes"]
    print(f"pdf export speedup target >= 4x vs best peer ({PDF_PEERS[peer]}): {verdict(speedup >= 4)}")
    print(f"pdf bytes ratio target <= 0.8 vs smallest peer file ({PDF_PEERS[smallest]}): {verdict(bytes_ratio <= 0.8)}")
    print(f"pdf export speedup vs best peer: {speedup:.1f} x")
    print(f"pdf bytes ratio vs best peer: {bytes_ratio:.2f}")
    # Our writer deflates on worker threads, the peers write on one: the
    # same race in CPU time, and with every writer on one pinned core.
    cpu = best_ratio(export, PDF_PEERS, "leaves", "_cpu_per_page")
    print(f"pdf writing cpu time per page (us): TLeaves {export['leaves_cpu_per_page'] * 1e6:.0f}, " +
          ", ".join(f"{name} {export[key + '_cpu_per_page'] * 1e6:.0f}" for key, name in PDF_PEERS.items()))
    print(f"pdf export cpu speedup target >= 4x vs best peer: {verdict(cpu >= 4)}")
    print(f"pdf export cpu speedup vs best peer: {cpu:.1f} x")
    one_core = runs.get(("BM_PdfExportOneCore", 100))
    if one_core:
        print(f"pdf export speedup vs best peer on one core: {best_ratio(one_core, PDF_PEERS, 'leaves'):.1f} x")


def preview(runs):
    """The preview's paint of one dense page, beside the same page painted
    from precomputed glyph runs and beside QTextDocument's."""
    ms = lambda z, who: runs[("BM_PreviewPaint", z)][who + "_per_paint"] * 1e3
    zooms = [z for z in (50, 100, 200) if ("BM_PreviewPaint", z) in runs]
    for z in zooms:
        print(f"preview paint ms at {z}%: {ms(z, 'leaves'):.2f}")
        print(f"QTextDocument paint ms at {z}%: {ms(z, 'qtextdocument'):.2f}")
        print(f"glyph-run paint ms at {z}%: {ms(z, 'glyphruns'):.2f}")
    if 200 in zooms:
        print(f"preview paint target < 4 ms at 200%: {verdict(ms(200, 'leaves') < 4)}")
        print(f"preview paint speedup vs QTextDocument: {ms(200, 'qtextdocument') / ms(200, 'leaves'):.2f} x")
    floors = {z: ratio(runs[("BM_PreviewPaint", z)], "leaves_per_paint", "glyphruns_per_paint")
              for z in zooms if z in (100, 200)}
    for z, f in floors.items():
        print(f"preview paint time vs glyph-run floor at {z}%: {f:.2f} x")
    if floors:
        worst = max(floors.values())
        print(f"preview paint time vs glyph-run floor target <= 1.1x: {verdict(worst <= 1.1)}")
        print(f"preview paint time vs glyph-run floor: {worst:.2f} x")


def find_and_thumbnails(runs):
    """Finding a word in the 1000-page prose report (the first search of a
    document reads the pages' text; later ones search what was read) and one
    page picture at the thumbnail panel's size. Times are per iteration, ms."""
    ms = lambda key: runs[(key, None)]["real_time"]
    if ("BM_FindInReadText", None) in runs:
        print(f"find in 1000 pages target < 10 ms: {verdict(ms('BM_FindInReadText') < 10)}")
        print(f"find in 1000 pages ms: {ms('BM_FindInReadText'):.2f}")
    if ("BM_FindFirstSearch", None) in runs:
        print(f"first find in 1000 pages (text read) ms: {ms('BM_FindFirstSearch'):.2f}")
    if ("BM_Thumbnail", None) in runs:
        print(f"thumbnail ms per page target < 2: {verdict(ms('BM_Thumbnail') < 2)}")
        print(f"thumbnail ms per page: {ms('BM_Thumbnail'):.2f}")


def report_program(runs):
    """`leaves pdf` of the ledger program against HTML converters, as whole processes in turn."""
    run = runs.get(("BM_ReportProgramVsHtml", None))
    if not run:
        return
    ours = run["leaves_per_run"] * 1e3
    converters = {name: run[name + "_per_run"] * 1e3 for name in ("wkhtmltopdf", "weasyprint")
                  if name + "_per_run" in run}
    print(f"report program to pdf, ms per run: leaves {ours:.0f}" +
          "".join(f", {name} {ms:.0f}" for name, ms in converters.items()))
    if converters:
        speedup = best_ratio(run, ("wkhtmltopdf", "weasyprint"), "leaves", "_per_run")
        print(f"report program speedup target >= 20x: {verdict(speedup >= 20)}")
        print(f"report program to pdf speedup vs fastest html converter: {speedup:.1f} x")
    print(f"report program to pdf ms per page: {ours / run['pages']:.2f}")
    # The honest race: no idle wait, and HTML that gives the component's pages.
    paged = [name for name in ("wkhtmltopdf_paged", "weasyprint_paged") if name + "_per_run" in run]
    if paged:
        print(f"ledger pages: leaves {run['leaves_pages']:.0f}" +
              "".join(f", {name} {run[name + '_pages']:.0f}" for name in paged))
        print("leaves pdf, ms per run (cpu ms): " +
              ", ".join(f"{name} {run[name + '_per_run'] * 1e3:.0f} ({run[name + '_cpu_per_run'] * 1e3:.0f})"
                        for name in ["leaves"] + paged))
        speedup = best_ratio(run, paged, "leaves", "_per_run")
        print(f"leaves pdf speedup target >= 10x vs fastest html converter: {verdict(speedup >= 10)}")
        print(f"leaves pdf speedup vs fastest html converter: {speedup:.1f} x")


def typst(runs):
    """The invoice and ledger programs against a warm Typst compiler on the
    same pages: `leaves pdf` as a process, and the component warm in-process
    (Typst's figure is its compiler's, warm, without a process start)."""
    for label, key in (("invoice", "BM_InvoiceVsTypst"), ("ledger", "BM_LedgerVsTypst")):
        run = runs.get((key, None))
        if not run or "typst_per_run" not in run:
            continue
        ms = lambda name: run[name + "_per_run"] * 1e3
        print(f"{label} to pdf, ms per run: leaves pdf {ms('leaves'):.1f}, leaves warm {ms('leaves_warm'):.1f}, "
              f"typst warm {ms('typst'):.1f}; pages: leaves {run['leaves_pages']:.0f}, typst {run['typst_pages']:.0f}")
        print(f"{label} leaves pdf speedup vs typst: {ratio(run, 'typst_per_run', 'leaves_per_run'):.1f} x")
        print(f"{label} warm speedup vs typst: {ratio(run, 'typst_per_run', 'leaves_warm_per_run'):.1f} x")


def command_start(runs):
    """What a `leaves` process costs around a one-line report, as whole processes in turn."""
    run = runs.get(("BM_CommandStart", None))
    if not run:
        return
    ms = lambda name: run[name + "_per_run"] * 1e3
    print(f"process start, ms per run: /bin/true {ms('true'):.1f}, leaves --version {ms('version'):.1f}, "
          f"leaves pdf of one line {ms('line'):.1f}")
    print(f"leaves pdf of one line, ms per run: {ms('line'):.1f}")
    print(f"leaves pdf of one line, cpu ms per run: {run['line_cpu_per_run'] * 1e3:.1f}")


def data_report(runs):
    """A 100,000-row ledger to a PDF: from the sales example's SQLite query (read,
    laid out, written), and from a table already in memory (the loop, groups,
    totals, layout and export alone); a 10,000-row CSV ledger against Typst."""
    run = runs.get(("BM_SqliteLedgerToPdf", None))
    if run:
        print(f"data report rows per second (sqlite ledger to pdf): {run['rows_per_second']:.0f}")
        print(f"data report pages (sqlite ledger to pdf): {run['pages']:.0f}")
    run = runs.get(("BM_DataReportRows", None))
    if run:
        print(f"data report rows per second (rows in memory to pdf): {run['rows_per_second']:.0f}")
    run = runs.get(("BM_CsvLedgerVsTypst", None))
    if run:
        speedup = ratio(run, "typst_per_run", "leaves_per_run")
        print(f"data report to pdf, ms per run (10000-row csv ledger): leaves {run['leaves_per_run'] * 1e3:.0f}, "
              f"typst {run['typst_per_run'] * 1e3:.0f}")
        print(f"data report speedup target >= 20x: {verdict(speedup >= 20)}")
        print(f"data report speedup vs typst: {speedup:.1f} x")


def batch(runs):
    """Invoices through one `leaves pdf --output-dir` against a process each, as whole runs in turn."""
    run = runs.get(("BM_BatchInvoices", None))
    if not run:
        return
    cores = int(run["cores"])
    speedup = ratio(run, "one_process_per_report", "batch_1_per_report")
    scaling = median(r["batch_1_per_report"] / r["batch_all_per_report"] / cores for r in run["_reps"])
    print(f"batch ms per report: one process a report {run['one_process_per_report'] * 1e3:.2f}, "
          f"batch of 1 job {run['batch_1_per_report'] * 1e3:.2f}, of {cores} jobs {run['batch_all_per_report'] * 1e3:.2f}"
          f" (load average {run['load']:.1f} on {cores} cores as it began)")
    print(f"batch speedup target >= 4x: {verdict(speedup >= 4)}")
    print(f"batch scaling target >= 0.8: {verdict(scaling >= 0.8)}")
    print(f"batch reports per second (invoices, 1 job): {1 / run['batch_1_per_report']:.0f}")
    print(f"batch speedup vs one process a report: {speedup:.1f} x")
    print(f"batch scaling at all cores: {scaling:.2f}")
    # What a worker costs beside the reports, whatever the machine's load
    # leaves of its cores: 1.0 where N workers take no more CPU than one.
    cpu = ratio(run, "batch_1_cpu_per_report", "batch_all_cpu_per_report")
    print(f"batch cpu per report, 1 job over all cores: {cpu:.2f}")


def prose(runs):
    """Prose at growing lengths: time per page, flatness and bytes."""
    missing = [f"{PROSE}/{n}" for n in SIZES if (PROSE, n) not in runs]
    if missing:
        sys.exit("missing results: " + ", ".join(missing))
    rows = [("TLeaves", "leaves"), ("floor", "floor")] + [(n, p) for p, n in LAYOUT_PEERS.items()]
    if ("BM_EmptyPages", None) in runs:
        print(f"empty pages: {runs[('BM_EmptyPages', None)]['time_per_page'] * 1e9:.0f} ns per page")
    print("time per page (us):            " + "".join(f"{n:>10}" for n in SIZES))
    for label, key in rows:
        print(f"  {label:<28}" + "".join(f"{us(runs[(PROSE, n)], key):>10.1f}" for n in SIZES))
    print("pages per second:              " + "".join(f"{n:>10}" for n in SIZES))
    for label, key in rows:
        print(f"  {label:<28}" + "".join(f"{1 / runs[(PROSE, n)][key + '_per_page']:>10.0f}" for n in SIZES))

    long_sizes = [n for n in (1, 10, 100) if ("BM_OneLongParagraph", n) in runs]
    if long_sizes:
        long_us = [runs[("BM_OneLongParagraph", n)]["time_per_page"] * 1e6 for n in long_sizes]
        print("one long paragraph, time per page (us): " +
              ", ".join(f"{n} pages {t:.1f}" for n, t in zip(long_sizes, long_us)) +
              f" (max/min {max(long_us) / min(long_us):.2f})")

    ours = [us(runs[(PROSE, n)], "leaves") for n in SIZES]
    spread = max(ours) / min(ours)
    speedup = us(runs[(PROSE, 100)], "qtextdocument_qt") / us(runs[(PROSE, 100)], "leaves")
    bytes_per_page = round(runs[(PROSE, 1000)]["bytes_per_page"])
    print(f"per-page time flat within 25 %: max/min {spread:.2f} ({verdict(spread <= 1.25)})")
    print(f"speedup target >= 10x: {verdict(speedup >= 10)}")
    print(f"bytes per page target <= 16384: {verdict(bytes_per_page <= 16384)}")
    group = lambda n: runs.get(("BM_GroupEndOnAFullPage", n), {}).get("real_time")
    if group(100) and group(100000):
        print(f"group end on a 100000-op page vs a 100-op page: {group(100000) / group(100):.2f}")
    print(f"layout speedup vs QTextDocument: {speedup:.1f}x")
    print(f"recorded bytes per page: {bytes_per_page}")
    print(f"recorded bytes per page target <= 10088: {verdict(bytes_per_page <= 10088)}")

    for n in (10, 1000):
        bitmap = runs.get(("BM_SharedBitmapPages", n))
        if bitmap:
            print(f"shared bitmap, {n} pages, pixel buffers held: {bitmap['pixel_buffers']:.0f}")
            print(f"shared bitmap, {n} pages, bytes per page beside the pixels: "
                  f"{bitmap['bytes_per_page_beside_pixels']:.0f}")


def scripts(runs):
    """Mixed-script pages against Qt's layouts of the same text, and what a
    page of Chinese adds to a PDF past the first page's fonts."""
    mixed = next((v for (fam, _), v in sorted(runs.items()) if fam == "BM_MixedScripts"), None)
    if mixed:
        shown = [("TLeaves", "leaves")] + [(n, p) for p, n in LAYOUT_PEERS.items()]
        print("mixed-script layout, time per page (us): " +
              ", ".join(f"{name} {us(mixed, key):.1f}" for name, key in shown if key + "_per_page" in mixed))
        print(f"mixed-script lines in Greek, Chinese or Arabic: {100 * mixed['script_line_share']:.0f} %")
        # Against QTextDocument as a skilled user sets it up (our typography, undo off);
        # Qt's defaults, the slower set-up, labelled beside it.
        speedup = us(mixed, "qtextdocument") / us(mixed, "leaves")
        defaults = us(mixed, "qtextdocument_qt") / us(mixed, "leaves")
        peer, seconds = best_peer(mixed, LAYOUT_PEERS)
        print(f"mixed-script speedup target >= 10x: {verdict(speedup >= 10)}")
        print(f"mixed-script layout speedup vs QTextDocument: {speedup:.1f} x")
        print(f"mixed-script layout speedup vs QTextDocument with Qt's defaults: {defaults:.1f} x")
        print(f"mixed-script layout speedup vs best Qt peer ({LAYOUT_PEERS[peer]}): "
              f"{seconds / mixed['leaves_per_page']:.1f} x")
    thai = next((v for (fam, _), v in sorted(runs.items()) if fam == "BM_ThaiScript"), None)
    if thai:
        speedup = ratio(thai, "qtextlayout_per_page", "leaves_per_page")
        print(f"thai layout, time per page (us): TLeaves {us(thai, 'leaves'):.1f}, "
              f"QTextLayout {us(thai, 'qtextlayout'):.1f}")
        print(f"thai layout of text never seen before, time per page (us): {us(thai, 'leaves_unseen'):.1f}")
        print(f"thai layout pages: TLeaves {thai['pages']:.0f}, QTextLayout {thai['qtextlayout_pages']:.0f}")
        print(f"thai speedup target >= 5x: {verdict(speedup >= 5)}")
        print(f"thai layout speedup vs QTextLayout: {speedup:.1f} x")
    cjk = next((v for (fam, _), v in sorted(runs.items()) if fam == "BM_CjkPdf"), None)
    if cjk:
        per_page = round(cjk["pdf_bytes_per_further_page"])
        print(f"cjk pdf first page bytes (fonts included): {cjk['first_page_pdf_bytes']:.0f}")
        print(f"cjk pdf bytes per page target < 20000: {verdict(per_page < 20000)}")
        print(f"cjk pdf bytes per page: {per_page}")


def large_inputs(runs):
    """Ten thousand pages laid out, paged through, exported and printed, with
    the growth of the peak memory per page; a 50 MB report program read and
    laid out; a 100 MB dictionary loaded."""
    big = runs.get(("BM_TenThousandPages", None))
    if big:
        pages = round(big["pages"])
        print(f"{pages} pages, seconds: build {big['build_s']:.1f}, preview {big['preview_s']:.1f}, "
              f"pdf {big['pdf_s']:.1f}, print {big['print_s']:.1f}")
        print(f"peak memory per page KB target < 16: {verdict(big['peak_kb_per_page'] < 16)}")
        print(f"peak memory per page KB: {big['peak_kb_per_page']:.1f}")
        print(f"peak memory per page KB after layout: {big['build_peak_kb_per_page']:.1f}")
    program = runs.get(("BM_ProgramMemory50MB", None))
    if program:
        per_byte = program["bytes_per_file_byte"]
        print(f"report program bytes of memory per byte of file target <= 4: {verdict(per_byte <= 4)}")
        print(f"report program bytes of memory per byte of file: {per_byte:.2f}")
        print(f"report program bytes of memory per byte of file, its pages included: "
              f"{program['with_pages_bytes_per_file_byte']:.2f}")
    words = runs.get(("BM_Dictionary100MB", None))
    if words:
        print(f"dictionary 100 MB load s: {words['real_time']:.2f}")
        print(f"dictionary 100 MB peak MB: {words['peak_mb']:.0f}")
    for family, label in (("BM_WordCheckProse", "prose"), ("BM_WordCheckCjkThai", "chinese and thai")):
        checked = runs.get((family, None))
        if checked:
            print(f"word check {label} per page us: {checked['time_per_page'] * 1e6:.1f}")


def pictures(runs):
    """A JPEG photo on a page against its file; the peak memory of a
    20,000 x 20,000 one-bit bitmap exported."""
    jpeg = runs.get(("BM_JpegPdfBytes", None))
    if jpeg:
        print(f"jpeg pdf bytes vs jpeg file target <= 1.05: {verdict(jpeg['pdf_vs_jpeg'] <= 1.05)}")
        print(f"jpeg pdf bytes vs jpeg file: {jpeg['pdf_vs_jpeg']:.3f}")
    bilevel = runs.get(("BM_BilevelBitmapPdfPeak", None))
    if bilevel:
        print(f"1-bit 20000 x 20000 bitmap pdf export peak MB: {bilevel['peak_mb']:.0f}")


def main(path):
    runs = load(path)
    large_inputs(runs)
    report_program(runs)
    data_report(runs)
    typst(runs)
    command_start(runs)
    batch(runs)
    table_summary(runs)
    pdf_export(runs)
    tagged_pdf(runs)
    preview(runs)
    find_and_thumbnails(runs)
    pictures(runs)
    layout_summary(runs)
    scripts(runs)
    if any(fam == PROSE for fam, _ in runs):
        prose(runs)


if __name__ == "__main__":
    main(sys.argv[1])
