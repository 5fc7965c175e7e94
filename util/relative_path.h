#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

// Paths expressed relative to a folder, and relative names anchored at a folder again. Texts and
// paths follow the Windows grammar of util/path_grammar.h.

// The target relative to the folder that holds baseFile (the current folder when baseFile has
// none): "./lib\x.txt", "./" for that folder itself, "..\other\y.txt" above it. Drives and UNC
// roots compare without case, the folders below them with case. The target comes back unchanged
// when it is relative, has another root, or, with belowOnly, would climb above the folder; ""
// gives "".
std::string relativePathTo(const std::string& target, const std::string& baseFile, bool belowOnly);

// Runs one CRelativePath; `out` is cleared first and receives the result (the target itself when
// the false result comes from the roots).
bool makeRelative(const boost::filesystem::path& base, const boost::filesystem::path& target,
                  boost::filesystem::path& out, bool belowOnly);

// One walk over the components of a base folder and a target, both absolute with the same root:
// equal leading components are skipped, then "../" climbs once for each base component left and
// the rest of the target follows. Lives for one computation.
class CRelativePath final {
public:
    CRelativePath(const boost::filesystem::path& base, const boost::filesystem::path& target,
                  bool belowOnly, boost::filesystem::path* out);
    CRelativePath(const CRelativePath&) = delete;
    CRelativePath& operator=(const CRelativePath&) = delete;

    // Writes the result into *out. False when the roots differ or either path is not absolute
    // (*out is then the target), or, with belowOnly, when the result starts with "..".
    bool compute();

    // "../" for the component already taken and once more for every component of rest in front
    // of its first empty one: "" gives "../", "b\c" gives "../../../".
    static std::string upLevels(const std::string& rest);
    // Cuts rest at its first '\' or '/': returns the text before it and leaves the text after it;
    // without a separator returns all of rest and empties it.
    static std::string popFirstComponent(std::string& rest);

private:
    // Compares the current pair; true when the walk is finished.
    bool step();
    void appendRest();
    bool isBelow() const;

    boost::filesystem::path base_;
    boost::filesystem::path target_;
    bool belowOnly_;
    boost::filesystem::path* out_;
    std::string restBase_;
    std::string restTarget_;
    std::string curBase_;
    std::string curTarget_;
};

// p when it is absolute; base / p when base is an existing folder; else the parent of base / p.
boost::filesystem::path resolveAgainst(const boost::filesystem::path& p,
                                       const boost::filesystem::path& base);

// The name anchored at the folder of relativeTo (the current folder when it has none):
//   "./x", ".\x"   base\x when that folder exists, else beside it; nothing folded
//   "..\y"         anchored the same way, then made absolute and folded ("C:\y" from C:\proj)
//   "\x", "C:\x"   unchanged (any name with a root directory)
//   "x", "D:x"     base\x; a drive-relative name takes base's folders on its drive
// Lets boost::filesystem::filesystem_error through when the current folder cannot be read.
std::string resolveRelativePath(const std::string& name, const std::string& relativeTo);
