#include "web/web_saves.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/save_name.h"
#include "core/savefile.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "posix/files.h"
#include "resources/strings.h"

// clang-format off

// Emscripten's IndexedDB file system, made safe for saves: a storage that
// fails (full, refused, a transaction aborted) always answers, and answers
// for the whole transaction, which is abandoned at its first error; a push
// only ever adds what this page wrote since (a file another tab saved, or
// one this page never loaded, is never removed or overwritten with an older
// copy).
EM_ASYNC_JS(int, jsMountSaves, (const char* folder), {
    const dir = UTF8ToString(folder);
    IDBFS.loadRemoteEntry = (store, path, callback) => {
        let req;
        try { req = store.get(path); } catch (e) { callback(e); return; }
        req.onsuccess = () => callback(null, req.result);
        req.onerror = (e) => { e.preventDefault(); e.stopPropagation(); callback(req.error); };
    };
    IDBFS.storeRemoteEntry = (store, path, entry, callback) => {
        let req;
        try { req = store.put(entry, path); } catch (e) { callback(e); return; }
        req.onsuccess = () => callback(null);
        req.onerror = (e) => { e.preventDefault(); e.stopPropagation(); callback(req.error); };
    };
    const reconcile = IDBFS.reconcile;
    IDBFS.reconcile = (src, dst, callback) => {
        if (dst.type === 'remote') {
            for (const key of Object.keys(dst.entries)) {
                const mine = src.entries[key];
                if (!mine || mine.timestamp.getTime() <= dst.entries[key].timestamp.getTime()) {
                    delete src.entries[key];
                    delete dst.entries[key];
                }
            }
        }
        let answered = false, transaction = null;
        const answer = (err) => {
            if (answered) return;
            answered = true;
            if (err && transaction) try { transaction.abort(); } catch (e) {}
            callback(err);
        };
        const db = src.type === 'remote' ? src.db : dst.db;
        db.transaction = function (...args) {
            transaction = IDBDatabase.prototype.transaction.apply(this, args);
            transaction.addEventListener('abort', () => answer(transaction.error || new Error('aborted')));
            return transaction;
        };
        try { reconcile(src, dst, answer); } catch (e) { answer(e); } finally { delete db.transaction; }
    };
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    const opened = await new Promise((resolve) => {
        try {
            const req = indexedDB.open(dir);
            req.onsuccess = () => { req.result.close(); resolve(true); };
            req.onerror = (e) => { e.preventDefault(); resolve(false); };
            req.onblocked = () => resolve(false);
        } catch (e) { resolve(false); }
    });
    if (!opened) return 0;
    return await new Promise((resolve) => FS.syncfs(true, (err) => resolve(err ? 0 : 1)));
});

EM_ASYNC_JS(int, jsSyncSaves, (), {
    return await new Promise((resolve) => FS.syncfs(false, (err) => {
        if (err) console.warn('KORVANE: the browser did not keep the save:', err);
        resolve(err ? 0 : 1);
    }));
});

// The stored saves, newest first, for the page's Open list, where the
// player may also delete them. Out: a stored file's path (1), or an
// imported file's name, bytes and size (2); 0 when cancelled.
EM_ASYNC_JS(int, jsOpenDialog, (const char* folder, const char* autosave, const char* const* labels,
                                int limit, int* out), {
    const dir = UTF8ToString(folder);
    const label = (i) => UTF8ToString(HEAP32[(labels >> 2) + i]);
    // A save is gone for good once the storage has let it go; until then
    // (a storage that refuses or fails) it stays in the list and the folder.
    const remove = (path) => new Promise((resolve) => {
        IDBFS.getDB(dir, (err, db) => {
            if (err) { resolve(false); return; }
            let transaction;
            try {
                transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
                transaction.objectStore(IDBFS.DB_STORE_NAME).delete(path);
            } catch (e) { resolve(false); return; }
            transaction.oncomplete = () => {
                try { FS.unlink(path); } catch (e) {}
                resolve(true);
            };
            transaction.onerror = (e) => { e.preventDefault(); e.stopPropagation(); };
            transaction.onabort = () => resolve(false);
        });
    });
    const list = [];
    const add = (path, name, isAutosave) => {
        try {
            const st = FS.stat(path);
            if (FS.isFile(st.mode)) list.push({ path, name, time: st.mtime.getTime(), autosave: isAutosave });
        } catch (e) {}
    };
    let names = [];
    try { names = FS.readdir(dir); } catch (e) {}
    for (const n of names) if (!n.startsWith('.') && n.toLowerCase().endsWith('.kvd')) add(dir + '/' + n, n, false);
    add(UTF8ToString(autosave), label(0), true);
    list.sort((a, b) => b.time - a.time);
    const answer = await Module.page.openSaveDialog(list, {
        caption: label(1), open: label(2), cancel: label(3), question: label(4), yes: label(5), no: label(6),
        error: label(7),
    }, limit, remove);
    if (!answer) return 0;
    const text = (s) => {
        const size = lengthBytesUTF8(s) + 1;
        const p = _malloc(size);
        stringToUTF8(s, p, size);
        return p;
    };
    if (answer.path) {
        HEAP32[out >> 2] = text(answer.path);
        return 1;
    }
    const bytes = _malloc(answer.bytes.length + 1);
    HEAPU8.set(answer.bytes, bytes);
    HEAP32[out >> 2] = text(answer.name);
    HEAP32[(out >> 2) + 1] = bytes;
    HEAP32[(out >> 2) + 2] = answer.bytes.length;
    return 2;
});

// The name typed in the page's Save As (null when cancelled), with the
// stored saves' names to choose from.
EM_ASYNC_JS(char*, jsSaveDialog, (const char* folder, const char* caption, const char* saveLabel,
                                  const char* cancelLabel, const char* initial), {
    const dir = UTF8ToString(folder);
    let names = [];
    try { names = FS.readdir(dir).filter((n) => !n.startsWith('.') && n.toLowerCase().endsWith('.kvd')); } catch (e) {}
    const name = await Module.page.saveNameDialog(names.sort(), {
        caption: UTF8ToString(caption), save: UTF8ToString(saveLabel), cancel: UTF8ToString(cancelLabel),
    }, UTF8ToString(initial));
    if (name === null) return 0;
    const size = lengthBytesUTF8(name) + 1;
    const p = _malloc(size);
    stringToUTF8(name, p, size);
    return p;
});

EM_ASYNC_JS(int, jsConfirmReplace, (const char* caption, const char* name, const char* yes,
                                    const char* no), {
    const replace = await Module.page.confirmReplace(UTF8ToString(caption), UTF8ToString(name),
                                                     UTF8ToString(yes), UTF8ToString(no));
    return replace ? 1 : 0;
});

// clang-format on

namespace {

constexpr std::string_view kSaveFolder = "/saves";
constexpr std::string_view kImportFolder = "/imports";
// A name the page's field takes: far below the file system's limits.
constexpr std::size_t kLongestName = 200;

bool storageLoaded = false;

struct FileBytes {
    std::string path;
    std::vector<uint8_t> bytes;
};
// The game's file as last saved or opened: what Export gives.
FileBytes current;
// The last file read, which becomes `current` once the game has taken it.
std::optional<FileBytes> lastRead;

bool under(const std::string& path, std::string_view folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

std::string takeText(char* text) {
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

// "開く(&O)..." -> "開く": a menu text as a dialog's caption or button.
std::string withoutMnemonic(std::string text) {
    if (const auto at = text.find("(&"); at != std::string::npos) text.erase(at, 4);
    std::erase(text, '&');
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0)
        text.resize(text.size() - 3);
    return text;
}

// The name without a ".kvd" of its own, which the saves folder's names all end in.
std::string stemOf(std::string name) {
    if (name.size() >= 4) {
        std::string end = name.substr(name.size() - 4);
        for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (end == ".kvd") name.resize(name.size() - 4);
    }
    return name;
}

void tell(StringId text) {
    host().enableToolWindows(false);
    host().messageBox(loadString(StringId::ErrorCaption), loadString(text), MessageIcon::Warning,
                      MessageButtons::Ok);
    host().enableToolWindows(true);
}

// An imported game that loaded is kept in the saves folder under its own
// name, or beside a different save of that name; it becomes the game's file.
void keepImport(const std::string& imported) {
    const std::string stem = stemOf(std::filesystem::path(imported).filename().string());
    std::string target;
    for (int n = 1; n < 100 && target.empty(); ++n) {
        const std::string candidate =
            proposedSavePath(saveFolder(), n == 1 ? stem : stem + " (" + std::to_string(n) + ")");
        const ReadResult there = readSmallFile(candidate.c_str(), kSaveSize);
        if (there.status == ReadStatus::Unreadable || there.bytes == current.bytes)
            target = candidate;
    }
    const std::vector<uint8_t> bytes = current.bytes;
    if (!target.empty() && writeSaveFile(target, bytes, NamedBy::Player)) {
        copyText(game.currentFilePath, target.c_str(), kPathSize);
        return;
    }
    // Played on, but first saved under a name of the player's.
    game.currentFilePath[0] = '\0';
    current = {};
    tell(StringId::SaveFailed);
}

}  // namespace

void mountSaveStorage() {
    storageLoaded = jsMountSaves(std::string(kSaveFolder).c_str()) != 0;
}

std::string saveFolder() {
    return std::string(kSaveFolder);
}

std::string autosaveFilePath() {
    const std::filesystem::path folder = std::filesystem::path(kSaveFolder) / "autosave";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return (folder / "autosave.kvd").string();
}

bool writeSaveFile(const std::string& path, std::span<const uint8_t> bytes, NamedBy namedBy) {
    if (!under(path, kSaveFolder)) return writeFileSafely(path.c_str(), bytes, namedBy);
    if (!storageLoaded) return false;
    const ReadResult before = readSmallFile(path.c_str(), 1 << 20);
    if (!writeFileSafely(path.c_str(), bytes, namedBy)) return false;
    if (!jsSyncSaves()) {
        // The folder holds again what the storage holds.
        if (before.status == ReadStatus::Ok)
            writeFileSafely(path.c_str(), before.bytes, namedBy);
        else
            std::remove(path.c_str());
        return false;
    }
    if (namedBy == NamedBy::Player) current = {path, {bytes.begin(), bytes.end()}};
    return true;
}

ReadResult readSaveFile(const std::string& path, std::size_t limit) {
    ReadResult r = readSmallFile(path.c_str(), limit);
    if (r.status == ReadStatus::Ok) lastRead = FileBytes{path, r.bytes};
    return r;
}

std::string chooseFileToOpen() {
    int out[3] = {0, 0, 0};
    const std::string open = withoutMnemonic(loadString(StringId::TitleOpen));
    // The autosave's name, the caption and buttons, then the captions and
    // buttons of the question before a delete and of its failure.
    const char* const labels[] = {
        loadString(StringId::AutosaveFolder),
        open.c_str(),
        open.c_str(),
        loadString(StringId::CancelButton),
        loadString(StringId::MainCaption),
        loadString(StringId::YesButton),
        loadString(StringId::NoButton),
        loadString(StringId::ErrorCaption),
    };
    const int kind =
        jsOpenDialog(saveFolder().c_str(), autosaveFilePath().c_str(), labels, int(kSaveSize), out);
    if (kind == 1) return takeText(reinterpret_cast<char*>(out[0]));
    if (kind != 2) return {};
    const std::string name = takeText(reinterpret_cast<char*>(out[0]));
    uint8_t* data = reinterpret_cast<uint8_t*>(out[1]);
    const std::vector<uint8_t> bytes(data, data + out[2]);
    std::free(data);
    // Put where the game opens files from, outside the storage: only a file
    // that loads is kept.
    std::error_code ignored;
    std::filesystem::create_directories(std::string(kImportFolder), ignored);
    std::string stem = stemOf(std::filesystem::path(name).filename().string());
    if (stem.empty()) stem = "import";
    const std::string path = proposedSavePath(std::string(kImportFolder), stem);
    if (!writeFileSafely(path.c_str(), bytes, NamedBy::Game)) return {};
    return path;
}

std::string chooseFileToSave(const std::string& initialPath) {
    const std::string caption = withoutMnemonic(loadString(StringId::MenuSaveAs));
    std::string name = std::filesystem::path(initialPath).filename().string();
    for (;;) {
        char* typed = jsSaveDialog(saveFolder().c_str(), caption.c_str(),
                                   withoutMnemonic(loadString(StringId::MenuSave)).c_str(),
                                   loadString(StringId::CancelButton), name.c_str());
        if (!typed) return {};
        name = takeText(typed);
        const std::string stem = stemOf(name);
        if (stem.empty() || name.size() > kLongestName) continue;
        const std::string path = proposedSavePath(saveFolder(), stem);
        name = std::filesystem::path(path).filename().string();
        if (fileKind(path.c_str()) == FileKind::Missing ||
            jsConfirmReplace(caption.c_str(), name.c_str(), loadString(StringId::YesButton),
                             loadString(StringId::NoButton)))
            return path;
    }
}

void afterCommand() {
    if (lastRead && lastRead->path == game.currentFilePath) current = std::move(*lastRead);
    lastRead.reset();
    if (under(game.currentFilePath, kImportFolder)) keepImport(game.currentFilePath);
    std::error_code ignored;
    std::filesystem::remove_all(std::string(kImportFolder), ignored);
}

// --- Export: the page downloads the game's file as last saved or opened ---

extern "C" {

// The file's name, or an empty text when the game has none.
EMSCRIPTEN_KEEPALIVE const char* korvane_exportName() {
    static std::string name;
    name = !current.path.empty() && current.path == game.currentFilePath
               ? std::filesystem::path(current.path).filename().string()
               : std::string();
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE const uint8_t* korvane_exportData() {
    return current.bytes.data();
}

EMSCRIPTEN_KEEPALIVE int korvane_exportSize() {
    return int(current.bytes.size());
}
}
