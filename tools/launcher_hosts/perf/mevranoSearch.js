// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME Shell 43's automation module for tools/check_launchers.sh: types
// each query of MEVRANO_QUERIES (one a line) into the overview's search
// entry and prints what the shell shows from Mevrano's search provider,
// one result a line:  RESULT<TAB>query<TAB>name<TAB>description
// With MEVRANO_SHOTS set, a screenshot of each query goes to that folder.
/* exported run, METRICS */
const {Gio, GLib, Shell} = imports.gi;
const Main = imports.ui.main;
const Scripting = imports.ui.scripting;

var METRICS = {};

const PROVIDER = 'io.github.mevrano.Mevrano.desktop';

function screenshot(path) {
    return new Promise(resolve => {
        try {
            const stream = Gio.File.new_for_path(path).replace(null, false, Gio.FileCreateFlags.NONE, null);
            const shot = new Shell.Screenshot();
            shot.screenshot(false, stream, (source, result) => {
                try {
                    shot.screenshot_finish(result);
                } catch (error) {
                    print(`SHOT-FAILED\t${error}`);
                }
                stream.close(null);
                resolve();
            });
        } catch (error) {
            print(`SHOT-FAILED\t${error}`);
            resolve();
        }
    });
}

// The rows the provider's section shows now (its cache keeps older ones).
function displayedResults(provider) {
    const display = provider.display;
    if (!display.visible)
        return [];
    return display._content.get_children().filter(row => row.visible && row.metaInfo);
}

async function showOverview() {
    if (!Main.overview.visible)
        Main.overview.show();
    for (let t = 0; t < 50 && (Main.overview.animationInProgress || !Main.overview.visible); t++)
        await Scripting.sleep(100);
}

async function run() {
    const queries = (GLib.getenv('MEVRANO_QUERIES') || '1 inch to cm').split('\n').filter(q => q);
    const shots = GLib.getenv('MEVRANO_SHOTS');
    await Scripting.waitLeisure();
    await showOverview();
    const results = Main.overview._overview._controls._searchController._searchResults;
    // The remote providers are read in after start-up.
    let ours = [];
    for (let t = 0; t < 50 && !ours.length; t++) {
        ours = results._providers.filter(p => p.isRemoteProvider && p.id === PROVIDER);
        if (!ours.length)
            await Scripting.sleep(100);
    }
    print(`PROVIDERS\t${results._providers.map(p => p.id).join(' ')}`);
    print(`PROVIDER\t${PROVIDER}\t${ours.length ? 'found' : 'missing'}`);
    if (!ours.length)
        throw new Error(`no search provider ${PROVIDER}`);
    for (const [i, query] of queries.entries()) {
        await showOverview();
        Main.overview.searchEntry.set_text(query);
        await Scripting.sleep(200);
        for (let t = 0; t < 100 && results.searchInProgress; t++)
            await Scripting.sleep(100);
        // The result rows are filled in after the metas arrive.
        await Scripting.sleep(500);
        let shown = 0;
        for (const result of displayedResults(ours[0])) {
            print(`RESULT\t${query}\t${result.metaInfo.name}\t${result.metaInfo.description}`);
            shown++;
        }
        if (!shown)
            print(`NONE\t${query}`);
        if (shots)
            await screenshot(`${shots}/gnome-shell-${i + 1}.png`);
    }
    Main.overview.searchEntry.set_text('');
}
