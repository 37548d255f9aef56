"""Prints the table of figures.py. Run through scripts/benchmark."""

import re
import sys
import time

from figures import SECTIONS, YEARS

LINE = "{:<56}{:>22}{:>22}   {:<18}{}"


def number(value):
    return f"{value:,.0f}" if abs(value) >= 100 or value == round(value) else f"{value:.{1 if abs(value) >= 1 else 2}f}"


def cell(figure, years):
    text = f"{number(figure.measure(years))}{figure.unit}"
    return f"{text} {number(figure.yardstick(years)):>4} ms" if figure.yardstick else text


def row(figure):
    """The cells that follow the title, the last of them the verdict."""
    try:
        cells = [cell(figure, years) if years in figure.years else "" for years in YEARS]
    except Exception as error:
        print(f"{type(error).__name__}: {error}", file=sys.stderr)
        return ["", "", "", "FAILED"]
    if figure.limit is None:
        return [*cells, "", ""]
    is_met = all(figure.measure(years) <= figure.limit for years in figure.years)
    return [*cells, f"{number(figure.limit)}{figure.unit}", "met" if is_met else "MISSED"]


def main(pattern=""):
    started = time.monotonic()
    verdicts = []
    for section, figures in SECTIONS.items():
        chosen = [figure for figure in figures if re.search(pattern, f"{section} {figure.title}", re.IGNORECASE)]
        if chosen:
            print("\n" + LINE.format(section, "1 year", "5 years", "at most", "").rstrip(), flush=True)
        for figure in chosen:
            cells = row(figure)
            verdicts.append(cells[-1])
            print(LINE.format("  " + figure.title, *cells).rstrip(), flush=True)
    if not verdicts:
        return f"No figure matches '{pattern}'."

    met, missed, failed = map(verdicts.count, ("met", "MISSED", "FAILED"))
    print(f"\n{met} met, {missed} missed, {failed} not measured, in {time.monotonic() - started:.0f} s")
    return int(missed + failed > 0)


sys.exit(main(*sys.argv[1:2]))
