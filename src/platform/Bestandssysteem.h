#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {

// A file of 4-byte little-endian records, opened once and kept open.
// Record n (from 1) lies at offset 4(n - 1).
class Recordbestand {
public:
  virtual ~Recordbestand() = default;
  // A record wholly or partly past the end reads as 0.
  virtual std::int32_t lees(int n) = 0;
  // Writes record n, extending the file when needed; false when it failed.
  virtual bool schrijf(int n, std::int32_t waarde) = 0;
  // False when the file could be opened for reading only.
  virtual bool schrijfbaar() const = 0;
};

// Why a whole-file write failed. The editor words it for the user
// (editor/Bestandsmeldingen): a platform reports only what happened.
enum class Schrijffout {
  Geen,
  SchijfVol,
  TeGroot,      // beyond the file size limit
  AlleenLezen,  // the directory or file system refuses the write
  MapOntbreekt, // the directory does not exist
  IsMap,        // a directory stands at the path
  Invoerfout,   // the disk reports an input/output error
  NaamTeLang,
  TeVeelOpen,   // too many open files
  MapIsBestand, // the directory in the path is a regular file (map names it)
  Anders,       // any other error (foutnummer)
};

// The outcome of a whole-file write.
struct Schrijfresultaat {
  bool ok = true;
  Schrijffout soort = Schrijffout::Geen;
  std::string pad;    // the file that was written
  std::string map;    // for MapIsBestand: the path that is a file
  int foutnummer = 0; // the system's error number, for Anders
};

// Why no directory of the editor's own could be had.
struct Mapfout {
  enum class Soort {
    Geen,
    Ontbreekt,        // pad does not exist and cannot be made
    NietTeMaken,      // pad cannot be created
    VreemdeKoppeling, // pad is a link of another user
    GeenMap,          // pad is no directory
    OokVoorAnderen,   // pad is the user's, but others may write to it
    VanAnder,         // pad belongs to another user
    GeenThuismap,     // no HOME, and variabele is not set
    Koppeling,        // pad is a symbolic link where a directory of the editor's own belongs
  } soort = Soort::Geen;
  std::string pad;
  std::string variabele;
};

// The outcome of a whole-file read.
struct Leesresultaat {
  // IsMap: a directory stands at the path.
  enum class Status { Ok, Ontbreekt, Onleesbaar, TeGroot, IsMap } status = Status::Ok;
  std::vector<std::uint8_t> inhoud;
};

// Which directory a path names: device and inode. Two paths with the same
// identity are the same directory; a directory removed and made again under
// the same name has another.
struct Mapidentiteit {
  std::uint64_t apparaat = 0;
  std::uint64_t inode = 0;
  bool operator==(const Mapidentiteit&) const = default;
};

// An exclusive lock, held while the object lives. The system also lets go
// of it when the process ends, whatever way it ends.
class Vergrendeling {
public:
  virtual ~Vergrendeling() = default;
  // The directory that was locked; nothing where that cannot be told.
  virtual std::optional<Mapidentiteit> identiteit() const { return std::nullopt; }
};

// What the editor needs of the file system.
class Bestandssysteem {
public:
  virtual ~Bestandssysteem() = default;

  // Directory for the settings file, created when missing. Empty when there
  // is no directory the editor may safely use; mapFout() then says why.
  virtual std::string instellingenMap() = 0;
  // Directory under which the history directory undoredo lives; empty as above.
  virtual std::string toestandMap() = 0;
  // Why the last instellingenMap() or toestandMap() came back empty; the
  // editor words it for the user (editor/Bestandsmeldingen).
  virtual Mapfout mapFout() const { return {}; }

  // True exactly when an ordinary file (not a directory) of that name exists;
  // false for an empty path.
  virtual bool FileExists(const std::string& pad) = 0;
  virtual bool mapBestaat(const std::string& pad) = 0;
  virtual bool maakMap(const std::string& pad) = 0;
  virtual bool verwijder(const std::string& pad) = 0;

  // Reads a whole file of at most maxBytes.
  virtual Leesresultaat leesBestand(const std::string& pad, std::size_t maxBytes) = 0;
  // Replaces the file atomically: a temporary file in the same directory,
  // every write checked, then renamed over the target. The previous file
  // stays whole on any failure. syncMap also syncs the directory afterwards.
  virtual Schrijfresultaat vervangBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                          bool syncMap) = 0;

  // Opens (creating it empty when missing) a record file for the run; null
  // only when it can be neither opened nor created.
  virtual std::unique_ptr<Recordbestand> openRecordbestand(const std::string& pad) = 0;

  // True when the file exists and the user has taken away write permission:
  // such a file is not replaced.
  virtual bool schrijfbeveiligd(const std::string& pad) {
    (void)pad;
    return false;
  }

  // Takes the exclusive lock of the directory at pad without waiting. Null
  // for any failure (another running editor holds it, the directory cannot
  // be opened, the file system has no locks, the directory belongs to
  // someone else): a lock that cannot be had counts as held.
  virtual std::unique_ptr<Vergrendeling> vergrendel(const std::string& pad) {
    (void)pad;
    return std::make_unique<Vergrendeling>();
  }
  // The identity of the directory now at pad; nothing when none is there.
  virtual std::optional<Mapidentiteit> mapIdentiteit(const std::string& pad) {
    (void)pad;
    return std::nullopt;
  }

  // The names in a directory (without "." and ".."); empty when unreadable.
  virtual std::vector<std::string> namenIn(const std::string& map) {
    (void)map;
    return {};
  }
  // Renames a file or directory; false when it failed.
  virtual bool hernoem(const std::string& van, const std::string& naar) {
    (void)van;
    (void)naar;
    return false;
  }
  // Removes a directory with everything in it, looking at every name as it
  // is: a link, at pad or anywhere below, is removed as a link and never
  // followed, so nothing outside the tree is touched.
  virtual bool verwijderMap(const std::string& pad) {
    (void)pad;
    return false;
  }
  // Checks a directory that the editor keeps files in below its state
  // directory as that directory itself is checked: there, a directory and
  // not a link to one, this user's, and no one else may write to it. Geen
  // when it passes.
  virtual Mapfout controleerEigenMap(const std::string& pad) {
    (void)pad;
    return {};
  }
  // True when anything stands at pad: a file, a directory, a fifo, a
  // device, or a link (also one that leads nowhere).
  virtual bool naamBestaat(const std::string& pad) { return FileExists(pad) || mapBestaat(pad); }
  // Reads a regular file of this user's that is not reached through a link
  // at its own name; anything else is Onleesbaar (a link, a fifo, another
  // user's file).
  virtual Leesresultaat leesEigenBestand(const std::string& pad, std::size_t maxBytes) {
    return leesBestand(pad, maxBytes);
  }
  // openRecordbestand for a file of the editor's own: never through a link
  // at its name, and null for anything but a regular file of this user's.
  virtual std::unique_ptr<Recordbestand> openEigenRecordbestand(const std::string& pad) {
    return openRecordbestand(pad);
  }
  // vervangBestand for a file of the editor's own (a history entry): a link
  // at the name is replaced as a link, never followed, so the write stays
  // in its directory.
  virtual Schrijfresultaat vervangEigenBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                               bool syncMap) {
    return vervangBestand(pad, inhoud, syncMap);
  }
  // True when something else than a regular file stands at pad, also at
  // the end of a link: a fifo, a device, a socket, a directory. Replacing
  // it with a regular file would take away what the user put there.
  virtual bool geenGewoonBestand(const std::string& pad) { return mapBestaat(pad); }
  // Removes the temporary files that an interrupted vervangBestand left in
  // the directory; the number removed.
  virtual int ruimTijdelijkeOp(const std::string& map) {
    (void)map;
    return 0;
  }
};

} // namespace kurvel
