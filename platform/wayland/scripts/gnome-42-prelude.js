const {Gio, GLib} = imports.gi;

function init() {
    return new Reporter();
}

