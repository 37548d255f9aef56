"""Figures of velmora-benchmarks."""

import functools
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BUILD = Path(os.environ["VELMORA"]).parent
YEARS = (1, 5)


def side_by_side(work):
    """What `work` gives for each number of years."""
    with ThreadPoolExecutor() as pool:
        return dict(zip(YEARS, pool.map(work, YEARS)))


@functools.cache
def runs(name):
    """Of that benchmark with any further arguments, in a process of its own: no other's memory or caches count."""
    command = [BUILD / "velmora-benchmarks", f"--benchmark_filter=^{name}(/|$)", "--benchmark_format=json"]
    finished = subprocess.run(command, capture_output=True, text=True)
    if finished.returncode != 0 or not finished.stdout:
        raise RuntimeError(f"{name} ended with status {finished.returncode}: {finished.stderr}")
    results = json.loads(finished.stdout)["benchmarks"]
    for result in results:
        if result.get("error_occurred"):
            raise RuntimeError(f"{result['name']}: {result['error_message']}")
    return results


def on_years(name, field="ms"):
    """A counter, "real_time" or "cpu_time" of a benchmark that takes the years stored as its argument."""
    return lambda years: runs(f"{name}/years:{years}")[0][field]


def untimed(name, field):
    """The same where time does not matter, so that both runs may share the machine."""
    return lambda years: side_by_side(on_years(name, field))[years]


def slowest(name, field):
    """Of a benchmark that brings its own records: the most over all its arguments."""
    return lambda _: max(run[field] for run in runs(name))
