"""Figures of velmora itself, on a private desktop and on records that end now."""

import functools
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tests/end-to-end"))

from benchmark_program import BUILD, YEARS, side_by_side
from harness import (SAMPLE_PERIOD, Chromium, Logind, Session, StatusNotifierHost, Velmora, X11Screen,
                     start_accessibility_bus, wait_for)

# A whole minute, so that the work of the minute's tick is shared out among the samples too.
MEASURED_SECONDS = 60
HURRIED_SAMPLES = 2000
# As many as a desktop with several of them and Flatpak's applications installed side by side may have, and more.
MORE_ENTRIES = 3000


def kilobytes(pid, field):
    lines = Path(f"/proc/{pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith(field + ":"))


def cpu_milliseconds(pid):
    """Of all its threads, those that have ended included."""
    process_cpu_clock = (~pid << 3) | 2
    return time.clock_gettime(process_cpu_clock) * 1000


@functools.cache
def generated_stores():
    def generate(years):
        folder = tempfile.TemporaryDirectory(dir=BUILD)
        with Session() as session:
            subprocess.run([BUILD / "velmora-generate", "--days", str(365 * years), folder.name], env=session.env,
                           check=True, stdout=subprocess.DEVNULL)
        return folder

    return side_by_side(generate)


def with_records(session, years):
    velmora = Velmora(session)
    velmora.configure("Configuration", lookupHost="")
    shutil.copytree(generated_stores()[years].name, velmora.folder)
    # Otherwise the program would be the one to wait for the copy to reach the disk.
    with open(velmora.database, "rb") as copy:
        os.fsync(copy.fileno())
    return velmora


@functools.cache
def self_test_lines(years):
    with Session() as session:
        velmora = with_records(session, years)
        output = session.run(velmora.program, "--perf-selftest", velmora.folder)
    lines = {name: float(value) for name, value in re.findall(r"^(.+?) +([\d.]+) ms$", output, re.MULTILINE)}
    return {**lines, "failures": int("TERMINAL OK" not in output)}


@functools.cache
def launch_times(years):
    with Session() as session:
        screen, tray = X11Screen(session), StatusNotifierHost(session)
        velmora = with_records(session, years)
        screen.open_terminal("notes")
        last = velmora.query("SELECT MAX(id) id FROM spans")[0]["id"]

        began = time.monotonic()
        velmora.launch()
        wait_for(lambda: velmora.query("SELECT 1 FROM spans WHERE id > ?", last), "the first sample")
        sampled = time.monotonic()
        tray.tooltip()
        return {"sample": 1000 * (sampled - began), "tray": 1000 * (time.monotonic() - began)}


def bare_sample_milliseconds(bus):
    """Spends the measured time waking as often as the sampler, to ask a bus one question. Gives the CPU of each."""
    samples = MEASURED_SECONDS // SAMPLE_PERIOD
    before = time.thread_time()
    for _ in range(samples):
        time.sleep(SAMPLE_PERIOD)
        bus.list_names()
    return 1000 * (time.thread_time() - before) / samples


def install_entries(session, count):
    """In folders of a hundred each, as packages put theirs in folders of their own."""
    for number in range(count):
        folder = session.home / f".local/share/applications/vendor-{number // 100}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"tool-{number}.desktop").write_text(
            f"[Desktop Entry]\nType=Application\nName=Tool {number}\nExec=tool-{number}\nStartupWMClass=Tool{number}\n")


def cost_without_window(years, entries=0):
    """With a tray, and Chromium in front."""
    with Session() as session:
        screen, logind, tray = X11Screen(session), Logind(session), StatusNotifierHost(session)
        start_accessibility_bus(session)
        install_entries(session, entries)
        velmora = with_records(session, years)
        address = Chromium(session).open("news")
        screen.activate("news")
        velmora.start().wait_for_span(url=address)
        tray.open_menu()
        time.sleep(2 * SAMPLE_PERIOD)

        pid = velmora.process.pid
        before = cpu_milliseconds(pid)
        bare = bare_sample_milliseconds(session.bus)
        cost = {"sample_ms": (cpu_milliseconds(pid) - before) * SAMPLE_PERIOD / MEASURED_SECONDS,
                "bare_ms": bare,
                "anonymous_MB": kilobytes(pid, "RssAnon") / 1024,
                "resident_MB": kilobytes(pid, "VmRSS") / 1024}

        before = kilobytes(pid, "RssAnon")
        for _ in range(HURRIED_SAMPLES):
            # An unlock is sampled at once, through the real back ends.
            logind.request("Lock")
            logind.request("Unlock")
            time.sleep(0.005)
        return {**cost, "growth_kB": kilobytes(pid, "RssAnon") - before}


@functools.cache
def costs_without_window():
    """All at once, for nearly all of it is waiting."""
    generated_stores()
    runs = [(years, 0) for years in YEARS] + [(1, MORE_ENTRIES)]
    with ThreadPoolExecutor() as pool:
        return dict(zip(runs, pool.map(lambda run: cost_without_window(*run), runs)))


def self_test(line):
    return lambda years: self_test_lines(years)[line]


def launch(field):
    return lambda years: launch_times(years)[field]


def background(field, entries=0):
    return lambda years: costs_without_window()[years, entries][field]
