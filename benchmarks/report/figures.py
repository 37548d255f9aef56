"""Every figure that Velmora is held to, and its limit. Limits are stated here and nowhere else."""

from dataclasses import dataclass
from typing import Callable

from benchmark_program import YEARS, on_years, slowest, untimed
from real_program import HURRIED_SAMPLES, MORE_ENTRIES, background, launch, self_test


@dataclass
class Figure:
    title: str
    # From the years of records stored to the figure.
    measure: Callable[[int], float]
    limit: float | None = None
    unit: str = " ms"
    years: tuple[int, ...] = YEARS
    # For a figure that is a multiple of another time: that time.
    yardstick: Callable[[int], float] | None = None


ONE, FIVE = (1,), (5,)
FRAME = 16
# The allocator and SQLite's page cache fill up to a bound; a real leak goes far beyond these.
BACKGROUND_NOISE_KB = 256
WINDOW_NOISE_MB = 10
# The file's writer and SQLite's cache of pages fill up to a bound whatever the years; what is kept for every year is more.
CSV_NOISE_MB = 2
# SQLite keeps the descriptors of closed connections for reuse, as many as were ever open at once.
DESCRIPTOR_NOISE = 2

LOADS = {
    "the 28-day figure": "figureOf28Days",
    "the 125-day window": "windowOf125Days",
    "the sidebar's curves of 125 days": "curvesOf125Days",
    "a month's detail": "detailOfMonth",
    "a month's rows": "rowsOfMonth",
    "125 days of facts": "factsOf125Days",
    "the year": "screenYear",
}


def in_bare_reads(title, name):
    spent, bare = on_years(name), on_years(name, "bare_ms")
    return Figure(title, lambda years: spent(years) / bare(years), 4, " ×", yardstick=bare)


def growth_of_loads(years):
    return max(100 * (on_years(name)(years) / on_years(name)(1) - 1) for name in LOADS.values())


def held_by_privacy(years):
    names = ("launch/nothingToRedact", "launch/muchToRedact", "hide/site", "hide/application")
    return max(on_years(name, "held_ms")(years) for name in names)


SECTIONS = {
    "Launch and privacy pass": [
        Figure("until the first sample is stored", launch("sample"), 1000),
        Figure("until the tray icon is up", launch("tray"), 1000),
        Figure("the pass at launch, in the background", on_years("launch/nothingToRedact", "real_time")),
        Figure("hiding the most used site", on_years("hide/site", "real_time"), 1000, years=ONE),
        Figure("hiding the most used application", on_years("hide/application", "real_time"), 1000, years=ONE),
        Figure("the same on five years", on_years("hide/application", "real_time"), years=FIVE),
        Figure("rebuilding the file afterwards, in the background", on_years("hide/application", "rebuild_ms")),
        Figure("the launch or any of these holds the main thread", held_by_privacy, 100),
    ],
    "Analysis, CPU in bare SQLite reads of the same rows": [
        *(in_bare_reads(title, name) for title, name in LOADS.items()),
        Figure("the most that one of them grows with the years", growth_of_loads, 30, " %", FIVE),
    ],
    "Drawing, CPU in the slowest look": [
        Figure("a day scene of 1180 × 520", slowest("drawDayScene", "cpu_time"), FRAME, years=ONE),
        Figure("a mini day", slowest("drawMiniDay", "cpu_time"), 0.3, years=ONE),
        Figure("28 days", slowest("drawManyDays", "cpu_time"), years=ONE),
    ],
    "Main window, in the slowest look": [
        Figure("making the model holds the main thread", on_years("modelIsMade", "held_ms"), FRAME),
        Figure("everything is loaded, the patterns included", on_years("modelIsMade", "loaded_ms")),
        Figure("opening, until the day is on screen", on_years("windowOpens"), 150),
        Figure("the same for a process's first window, default look", on_years("windowOpens", "first_ms"), 150),
        Figure("stepping to another day", on_years("windowSteps"), 100),
        Figure("hovering over the scene, CPU", on_years("windowHoversScene"), 8),
        Figure("hovering over the 28 days, CPU", on_years("windowHoversLongView"), 8),
        Figure("scrolling the page, CPU", on_years("windowScrollsPage"), 8),
        Figure("scrolling the sidebar, CPU", on_years("windowScrollsSidebar"), 8),
        Figure("resident memory at its peak", on_years("windowReopens", "peak_MB"), 150, " MB"),
        Figure("growth over 100 openings", on_years("windowReopens", "growth_MB"), WINDOW_NOISE_MB, " MB"),
    ],
    "Lists": [
        Figure("a month's list is on screen", on_years("listOpensMonth", "real_time"), 250),
        Figure("the month tab is on screen", on_years("monthTabOpens", "real_time"), 300),
        Figure("slowest keystroke in 5,000 sites, CPU", slowest("listSearches/sites:5000", "worst_ms"), FRAME,
               years=ONE),
        Figure("slowest keystroke in a site's 20,000 pages, CPU", slowest("listSearches/sites:1", "worst_ms"), FRAME,
               years=ONE),
        Figure("slowest scroll step in either, CPU", slowest("listScrolls", "worst_ms"), FRAME, years=ONE),
        Figure("slowest arrow key in 5,000 sites, CPU", slowest("listMovesSelection", "worst_ms"), FRAME, years=ONE),
    ],
    "Import and export": [
        Figure("a million stream records become spans", slowest("millionStreamRecordsToSpans", "real_time"), 2000,
               years=ONE),
        Figure("500,000 rows of Timing are imported", slowest("halfMillionTimingRowsImported", "real_time"), 5000,
               years=ONE),
        Figure("the CSV, for each year in it", lambda years: on_years("exportAsCsv", "real_time")(years) / years, 3000),
        Figure("the CSV's extra memory", on_years("exportAsCsv", "extra_MB"), 50, " MB"),
        Figure("which grows from one year to five by", lambda years: on_years("exportAsCsv", "extra_MB")(years) -
               on_years("exportAsCsv", "extra_MB")(1), CSV_NOISE_MB, " MB", FIVE),
    ],
    "Phone": [
        Figure("a year of health days is stored and answered", on_years("deliveryOfYear"), 300),
        Figure("which holds the main thread", on_years("deliveryOfYear", "held_ms"), 50),
    ],
    "velmora --perf-selftest": [
        *(Figure(step, self_test(step)) for step in (
            "one day query", "day row", "menu bar ledger", "figure (28 days)", "year", "all days", "one month detail",
            "launch privacy pass", "patterns facts")),
        Figure("OPEN main thread blocked", self_test("OPEN main thread blocked"), FRAME),
        *(Figure(part, self_test(part), 150) for part in ("OPEN figure", "OPEN detail", "OPEN sidebar")),
        *(Figure(part, self_test(part)) for part in ("OPEN year", "OPEN patterns")),
        Figure("failures by its own verdict", self_test("failures"), 0, ""),
    ],
    "In the background": [
        Figure("CPU a sample", background("sample_ms"), 3),
        Figure(f"the same with {MORE_ENTRIES:,} more desktop entries, in that",
               lambda years: background("sample_ms", MORE_ENTRIES)(years) / background("sample_ms")(years), 1.5, " ×",
               ONE, yardstick=background("sample_ms")),
        Figure("to compare: waking to ask a bus one question", background("bare_ms")),
        Figure("anonymous memory", background("anonymous_MB"), 15, " MB"),
        Figure("resident memory", background("resident_MB"), 50, " MB"),
        Figure(f"growth over {HURRIED_SAMPLES:,} samples", background("growth_kB"), BACKGROUND_NOISE_KB, " kB"),
        Figure("heap growth over a simulated week", untimed("weekInTheBackground", "heap_growth_kB"),
               BACKGROUND_NOISE_KB, " kB"),
        Figure("descriptors added in that week", untimed("weekInTheBackground", "descriptor_growth"),
               DESCRIPTOR_NOISE, ""),
    ],
}
