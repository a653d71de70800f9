// The drawn file dialogs behind file::Path's folder picker and open and save dialogs: a small
// window of its own, run in a nested loop like the font chooser, that shows the folder it is
// in, a grid of its folders and of the files the chosen filter lets through, a name edit, the
// filter's descriptions in an option menu, and OK and Cancel.
//
// Enter on a folder row (or a double click) goes into it, on a file row chooses it; Backspace
// outside the edit goes up a folder; Escape or closing the window cancels. OK takes the typed
// name (or path): a folder goes into that folder (the picker chooses it), an open dialog wants
// an existing file, a save dialog adds the default extension to a name without one and asks
// before it replaces a file. Paths of any length are kept whole. GUI thread only.
#pragma once

#include <string>
#include <vector>

#include "io/filePath.h"
#include "toolkit/qvFontChooser.h"

namespace qv {

class Edit;
class Grid;
class Link;
class OptionMenu;

class FileDialog : public DialogWindow {
public:
    static constexpr int Width = 560;
    static constexpr int Height = 420;
    using Kind = file::Path::Dialogs::Kind;

    // Makes these the dialogs of file::Path.
    static void install();
    // Runs one dialog; true with the choice in `path`.
    static bool run(Kind kind, file::Path& path, win::Window* owner, const com::String& title,
                    const com::String& filter, const com::String& defaultExtension);

    // The "description|pattern" pairs of a filter.
    struct Filter {
        com::String description;
        com::String patterns;
    };
    static std::vector<Filter> parseFilter(const com::String& filter);
    // Whether a name matches one of the ";"-separated patterns ("*" and "?", any case; "*.*"
    // matches every name).
    static bool matches(const com::String& name, const com::String& patterns);

    // The folders of a folder, then (unless foldersOnly) its files that the patterns pass, each
    // group by name in any case; hidden names (".") are left out.
    struct Entry {
        com::String name;
        bool isFolder;
    };
    static std::vector<Entry> listing(const file::Path& folder, bool foldersOnly, const com::String& patterns);

    bool keyDown(int key) override;

    // What the dialog shows (for its tests).
    const file::Path& folder() const { return _folder; }
    Grid* grid() const { return _grid; }
    Edit* nameEdit() const { return _name; }
    OptionMenu* filterMenu() const { return _filterMenu; }
    const com::String& message() const { return _message; }
    // Goes into the folder (shown again from scratch).
    void enterFolder(const file::Path& folder);
    // Takes the typed name (or path), or goes into the folder it names.
    void ok() override;

private:
    FileDialog(Kind kind, const file::Path& start, const com::String& filter, const com::String& defaultExtension);
    void build();
    bool accept(file::Path candidate);
    void setMessage(const char* text);
    void okClicked(Link*) { ok(); }
    void cancelClicked(Link*) { cancel(); }
    void upClicked(Link*);
    void rowChosen(Grid* grid);
    void rowActivated(Grid* grid);
    void filterChanged(OptionMenu*);
    void nameReturned(Edit*) { ok(); }
    Entry* entryOf(Grid* grid);

    Kind _kind;
    file::Path _folder;
    file::Path _chosen;
    com::String _typed;
    com::String _caption;
    com::String _defaultExtension;
    com::String _message;
    std::vector<Filter> _filters;
    int _filterIndex = 0;
    std::vector<Entry> _entries;
    Grid* _grid = nullptr;
    Edit* _name = nullptr;
    OptionMenu* _filterMenu = nullptr;
};

}  // namespace qv
