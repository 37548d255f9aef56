// Tells Velmora, and nobody else, which window is in front. Velmora writes this file anew at each launch; delete it
// to take back the permission.

// Plasma 6 says "window" where Plasma 5 says "client".
const plasma6 = workspace.windowList !== undefined;
const windows = () => Array.from(plasma6 ? workspace.windowList() : workspace.clientList());
const activeWindow = () => (plasma6 ? workspace.activeWindow : workspace.activeClient);

// KWin numbers windows that share a title: "Notes <2>".
const titleOf = window => window.captionNormal || window.caption.replace(/ <\d+>\u200e?$/, "");

function describe(window) {
    return {id: String(window.internalId), appID: String(window.resourceClass), title: titleOf(window), pid: window.pid};
}

function report(closed) {
    const front = activeWindow();
    const open = windows().filter(window => window !== closed && window.normalWindow && !window.skipTaskbar);
    callDBus("@RECIPIENT@", "/Windows", "com.halvorn.tessary.Windows", "Report", JSON.stringify({
        front: front && front !== closed ? describe(front) : undefined,
        open: open.map(window => String(window.resourceClass)),
    }));
}

function follow(window) {
    const reportIfActive = () => window.active && report();
    window.captionChanged.connect(reportIfActive);
    window.windowClassChanged.connect(reportIfActive);
}

(plasma6 ? workspace.windowActivated : workspace.clientActivated).connect(() => report());
(plasma6 ? workspace.windowRemoved : workspace.clientRemoved).connect(report);
(plasma6 ? workspace.windowAdded : workspace.clientAdded).connect(window => {
    follow(window);
    report();
});
windows().forEach(follow);
report();
