"""What the real program costs with no window open, on a year of records, with a tray and Chromium in front.

Run through scripts/cost. Prints each figure beside its limit, and fails if one is over.
"""

import json
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent.parent / "tests/end-to-end"))

from harness import (SAMPLE_PERIOD, Chromium, Logind, Session, StatusNotifierHost, Velmora, X11Screen,
                     start_accessibility_bus)

BUILD = Path(os.environ["VELMORA"]).parent
# A whole minute, so that the work of the minute's tick is shared out among the samples too.
MEASURED_SECONDS = 60
HURRIED_SAMPLES = 2000
# The allocator and SQLite's page cache fill up to a bound; a real leak goes far beyond this.
GROWTH_NOISE_KB = 256


def kilobytes(pid, field):
    lines = Path(f"/proc/{pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith(field + ":"))


def cpu_milliseconds(pid):
    """Of all its threads, those that have ended included."""
    process_cpu_clock = (~pid << 3) | 2
    return time.clock_gettime(process_cpu_clock) * 1000


def on_a_real_desktop():
    with Session() as session:
        screen, logind, tray = X11Screen(session), Logind(session), StatusNotifierHost(session)
        start_accessibility_bus(session)
        velmora = Velmora(session)
        subprocess.run([BUILD / "velmora-generate", "--days", "365", velmora.folder], env=session.env, check=True,
                       stdout=subprocess.DEVNULL)
        address = Chromium(session).open("news")
        screen.activate("news")
        velmora.start().wait_for_span(url=address)
        tray.open_menu()
        time.sleep(2 * SAMPLE_PERIOD)

        pid = velmora.process.pid
        before = cpu_milliseconds(pid)
        time.sleep(MEASURED_SECONDS)
        yield "CPU a sample", (cpu_milliseconds(pid) - before) * SAMPLE_PERIOD / MEASURED_SECONDS, 3, "ms"
        yield "anonymous memory", kilobytes(pid, "RssAnon") / 1024, 15, "MB"
        yield "resident memory", kilobytes(pid, "VmRSS") / 1024, 50, "MB"

        before = kilobytes(pid, "RssAnon")
        for _ in range(HURRIED_SAMPLES):
            # An unlock is sampled at once, through the real back ends.
            logind.request("Lock")
            logind.request("Unlock")
            time.sleep(0.005)
        yield f"growth over {HURRIED_SAMPLES} samples", kilobytes(pid, "RssAnon") - before, GROWTH_NOISE_KB, "kB"


def over_a_simulated_week():
    output = subprocess.check_output([BUILD / "velmora-benchmarks", "--benchmark_filter=weekInTheBackground",
                                      "--benchmark_format=json"])
    result = json.loads(output)["benchmarks"][0]
    yield "heap growth over a week", result["heap_growth_kB"], GROWTH_NOISE_KB, "kB"
    yield "descriptors after a week", result["descriptor_growth"], 0, "more"


def main():
    missed = False
    for figures in (on_a_real_desktop(), over_a_simulated_week()):
        for name, value, limit, unit in figures:
            missed |= value > limit
            print(f"{name:28} {value:8.1f} {unit:4} at most {limit:3}  {'MISSED' if value > limit else 'ok'}", flush=True)
    return int(missed)


if __name__ == "__main__":
    sys.exit(main())
