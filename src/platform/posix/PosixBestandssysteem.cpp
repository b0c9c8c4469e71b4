#include "platform/posix/PosixBestandssysteem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace kurvel {

namespace {

// The variable that names an XDG base directory.
const char* variabeleVan(Xdgbasis basis) {
  return basis == Xdgbasis::Instellingen ? "XDG_CONFIG_HOME" : "XDG_STATE_HOME";
}

// The user's home directory: $HOME, else the password database. Empty when
// neither names one: the shared temporary directory is no one's home.
std::string thuismap() {
  if (const char* h = std::getenv("HOME"); h && *h)
    return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
    return pw->pw_dir;
  return {};
}

bool isMap(const std::string& pad) {
  struct stat st;
  return ::stat(pad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: creates every missing directory on the way with the given mode.
bool maakMappen(const std::string& pad, mode_t modus) {
  if (pad.empty())
    return false;
  for (std::size_t i = 1; i <= pad.size(); ++i) {
    if (i < pad.size() && pad[i] != '/')
      continue;
    std::string deel = pad.substr(0, i);
    if (::mkdir(deel.c_str(), modus) != 0 && errno != EEXIST)
      return false;
  }
  return isMap(pad);
}

// True when someone else than the user may write into the directory of st.
// Group write is accepted only for the user's own primary group, the
// private group most systems give every user.
bool anderenMogenSchrijven(const struct stat& st) {
  return (st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && st.st_gid != ::getegid());
}

// The names in the directory open at fd (without "." and ".."); closes fd.
// Nothing when it cannot be read.
std::optional<std::vector<std::string>> namenVan(int fd) {
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::string> namen;
  while (const dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..")
      namen.push_back(std::move(n));
  }
  ::closedir(d);
  return namen;
}

// A directory the editor may keep its files in: a directory owned by this
// user that no one else may write to. Group write is accepted only for the
// user's own primary group, the private group most systems give every user.
// A link (a configuration directory kept elsewhere) counts when the link
// itself is the user's and the directory it leads to passes.
bool veiligeMap(const std::string& pad, Mapfout& fout) {
  struct stat st;
  if (::lstat(pad.c_str(), &st) != 0) {
    fout = {Mapfout::Soort::Ontbreekt, pad, {}};
    return false;
  }
  if (S_ISLNK(st.st_mode)) {
    if (st.st_uid != ::geteuid()) {
      fout = {Mapfout::Soort::VreemdeKoppeling, pad, {}};
      return false;
    }
    if (::stat(pad.c_str(), &st) != 0) {
      fout = {Mapfout::Soort::Ontbreekt, pad, {}};
      return false;
    }
  }
  if (!S_ISDIR(st.st_mode)) {
    fout = {Mapfout::Soort::GeenMap, pad, {}};
    return false;
  }
  bool eigen = st.st_uid == ::geteuid();
  bool anderen = anderenMogenSchrijven(st);
  if (!eigen || anderen) {
    fout = {eigen ? Mapfout::Soort::OokVoorAnderen : Mapfout::Soort::VanAnder, pad, {}};
    return false;
  }
  return true;
}

// The editor's own directory sub under an XDG base directory: every
// directory from the first one below vast (trusted as the user's: the home
// directory) down to the editor's own is created when missing, private,
// and checked. Empty, with the reason in fout, when one fails the check.
std::string eigenMap(Xdgbasis welke, Mapfout& fout) {
  const std::optional<Xdgplaats> plaats = xdgPlaats(welke);
  if (!plaats) {
    fout = {Mapfout::Soort::GeenThuismap, {}, variabeleVan(welke)};
    return {};
  }
  const std::string& vast = plaats->vast;
  const std::string& rest = plaats->rest;
  if (plaats->gekozen && !isMap(vast))
    maakMappen(vast, 0700);
  std::string pad = vast == "/" ? "" : vast;
  for (std::size_t i = 1; i <= rest.size(); ++i) {
    if (i < rest.size() && rest[i] != '/')
      continue;
    std::string deel = pad + rest.substr(0, i);
    if (deel.empty() || deel.back() == '/')
      continue;
    if (::mkdir(deel.c_str(), 0700) != 0 && errno != EEXIST) {
      fout = {Mapfout::Soort::NietTeMaken, deel, {}};
      return {};
    }
    if (!veiligeMap(deel, fout))
      return {};
  }
  return pad + rest;
}

std::string mapVan(const std::string& pad) {
  std::size_t schuin = pad.find_last_of('/');
  if (schuin == std::string::npos)
    return ".";
  if (schuin == 0)
    return "/";
  return pad.substr(0, schuin);
}

// What kind of write fault a system error number is.
Schrijffout soortVan(int fout) {
  switch (fout) {
  case ENOSPC:
  case EDQUOT:
    return Schrijffout::SchijfVol;
  case EFBIG:
    return Schrijffout::TeGroot;
  case EROFS:
  case EACCES:
  case EPERM:
    return Schrijffout::AlleenLezen;
  case ENOENT:
  case ENOTDIR:
    return Schrijffout::MapOntbreekt;
  case EISDIR:
  case ENOTEMPTY:
  case EEXIST:
    return Schrijffout::IsMap;
  case EIO:
    return Schrijffout::Invoerfout;
  case ENAMETOOLONG:
    return Schrijffout::NaamTeLang;
  case EMFILE:
  case ENFILE:
    return Schrijffout::TeVeelOpen;
  default:
    return Schrijffout::Anders;
  }
}

Schrijfresultaat mislukt(const std::string& pad, int fout) {
  Schrijfresultaat r;
  r.ok = false;
  r.soort = soortVan(fout);
  r.pad = pad;
  r.foutnummer = fout;
  return r;
}

// Writes every byte: at the file position when offset is negative, else at
// offset. Continues after partial writes and retries after interruptions.
// Returns 0, or the errno of the failure.
int schrijfAlles(int fd, const std::uint8_t* data, std::size_t n, off_t offset) {
  while (n > 0) {
    ssize_t r = offset < 0 ? ::write(fd, data, n) : ::pwrite(fd, data, n, offset);
    if (r < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    if (r == 0)
      return ENOSPC; // no progress without an error: treat as a full disk
    data += r;
    n -= static_cast<std::size_t>(r);
    if (offset >= 0)
      offset += r;
  }
  return 0;
}

// The name every temporary file of vervangBestand starts with.
constexpr const char* TijdelijkVoorvoegsel = ".kurvel-";

// Links the unnamed file fd into map under a fresh temporary name (set in
// naam). Returns 0, or the errno of the failure.
int geefNaam(int fd, const std::string& map, std::string& naam) {
  static unsigned teller = 0;
  const std::string bron = "/proc/self/fd/" + std::to_string(fd);
  for (int poging = 0; poging < 100; ++poging) {
    unsigned waarde =
        static_cast<unsigned>(::getpid()) * 2654435761u ^ static_cast<unsigned>(::time(nullptr)) ^ (++teller * 40503u);
    char achtervoegsel[16];
    std::snprintf(achtervoegsel, sizeof achtervoegsel, "%08x", waarde);
    naam = map + "/" + TijdelijkVoorvoegsel + achtervoegsel;
    int r = ::linkat(AT_FDCWD, bron.c_str(), AT_FDCWD, naam.c_str(), AT_SYMLINK_FOLLOW);
    if (r != 0 && errno == ENOENT)
      r = ::linkat(fd, "", AT_FDCWD, naam.c_str(), AT_EMPTY_PATH); // no /proc
    if (r == 0)
      return 0;
    if (errno != EEXIST) {
      int fout = errno;
      naam.clear();
      return fout;
    }
  }
  naam.clear();
  return EEXIST;
}

mode_t huidigeUmask() {
  mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

// Opens without blocking on a fifo or device, then reads normally.
int openZonderBlokkeren(const char* pad, int vlaggen, mode_t modus = 0) {
  int fd = ::open(pad, vlaggen | O_CLOEXEC | O_NONBLOCK, modus);
  if (fd >= 0) {
    int f = ::fcntl(fd, F_GETFL);
    if (f >= 0)
      ::fcntl(fd, F_SETFL, f & ~O_NONBLOCK);
  }
  return fd;
}

class PosixRecordbestand : public Recordbestand {
public:
  PosixRecordbestand(int fd, bool schrijfbaar) : fd_(fd), schrijfbaar_(schrijfbaar) {}
  ~PosixRecordbestand() override { ::close(fd_); }
  PosixRecordbestand(const PosixRecordbestand&) = delete;
  PosixRecordbestand& operator=(const PosixRecordbestand&) = delete;

  std::int32_t lees(int n) override {
    if (n < 1)
      return 0;
    std::uint8_t b[4];
    std::size_t gelezen = 0;
    off_t plaats = static_cast<off_t>(4) * (n - 1);
    while (gelezen < 4) {
      ssize_t r = ::pread(fd_, b + gelezen, 4 - gelezen, plaats + static_cast<off_t>(gelezen));
      if (r < 0 && errno == EINTR)
        continue;
      if (r <= 0)
        return 0; // wholly or partly past the end, or unreadable
      gelezen += static_cast<std::size_t>(r);
    }
    std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(u);
  }

  bool schrijf(int n, std::int32_t waarde) override {
    if (!schrijfbaar_ || n < 1)
      return false;
    std::uint32_t u = static_cast<std::uint32_t>(waarde);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    return schrijfAlles(fd_, b, 4, static_cast<off_t>(4) * (n - 1)) == 0;
  }

  bool schrijfbaar() const override { return schrijfbaar_; }

private:
  int fd_;
  bool schrijfbaar_;
};

class PosixVergrendeling : public Vergrendeling {
public:
  PosixVergrendeling(int fd, Mapidentiteit id) : fd_(fd), id_(id) {}
  std::optional<Mapidentiteit> identiteit() const override { return id_; }
  ~PosixVergrendeling() override {
    if (fd_ >= 0)
      ::close(fd_); // closing the last descriptor releases the lock
  }
  PosixVergrendeling(const PosixVergrendeling&) = delete;
  PosixVergrendeling& operator=(const PosixVergrendeling&) = delete;

private:
  int fd_;
  Mapidentiteit id_;
};

} // namespace

std::optional<Xdgplaats> xdgPlaats(Xdgbasis basis) {
  Xdgplaats p;
  if (const char* v = std::getenv(variabeleVan(basis)); v && v[0] == '/') {
    // The variable names the base itself; its parent is the user's choice.
    std::string basismap = v;
    while (basismap.size() > 1 && basismap.back() == '/')
      basismap.pop_back();
    std::size_t s = basismap.find_last_of('/');
    p.vast = s == 0 ? "/" : basismap.substr(0, s);
    p.rest = basismap.substr(s) + "/kurvel";
    p.gekozen = true;
    return p;
  }
  p.vast = thuismap();
  if (p.vast.empty())
    return std::nullopt;
  while (p.vast.size() > 1 && p.vast.back() == '/')
    p.vast.pop_back();
  p.rest = std::string(basis == Xdgbasis::Instellingen ? "/.config" : "/.local/state") + "/kurvel";
  return p;
}

std::string PosixBestandssysteem::instellingenMap() {
  mapFout_ = {};
  return eigenMap(Xdgbasis::Instellingen, mapFout_);
}

std::string PosixBestandssysteem::toestandMap() {
  mapFout_ = {};
  return eigenMap(Xdgbasis::Toestand, mapFout_);
}

bool PosixBestandssysteem::FileExists(const std::string& pad) {
  if (pad.empty())
    return false;
  struct stat st;
  return ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixBestandssysteem::mapBestaat(const std::string& pad) {
  return !pad.empty() && isMap(pad);
}

bool PosixBestandssysteem::maakMap(const std::string& pad) {
  return maakMappen(pad, 0700);
}

bool PosixBestandssysteem::verwijder(const std::string& pad) {
  return !pad.empty() && ::unlink(pad.c_str()) == 0;
}

namespace {

// Reads the whole of the open file fd, at most maxBytes; closes it.
Leesresultaat leesUit(int fd, std::size_t maxBytes, bool alleenEigen) {
  using S = Leesresultaat::Status;
  struct Sluiter {
    int fd;
    ~Sluiter() { ::close(fd); }
  } sluiter{fd};

  struct stat st;
  if (::fstat(fd, &st) != 0)
    return {S::Onleesbaar, {}};
  if (S_ISDIR(st.st_mode))
    return {S::IsMap, {}};
  if (!S_ISREG(st.st_mode) || (alleenEigen && st.st_uid != ::geteuid()))
    return {S::Onleesbaar, {}};
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return {S::TeGroot, {}};

  // Room for what the file holds now; a file that grows while it is read
  // grows the buffer only by what actually arrives, up to the cap.
  Leesresultaat res{S::Ok, {}};
  res.inhoud.resize(static_cast<std::size_t>(st.st_size));
  std::size_t gelezen = 0;
  for (;;) {
    if (gelezen == res.inhoud.size()) {
      std::uint8_t extra[4096];
      ssize_t r = ::read(fd, extra, sizeof extra);
      if (r < 0 && errno == EINTR)
        continue;
      if (r < 0)
        return {S::Onleesbaar, {}};
      if (r == 0)
        break;
      if (res.inhoud.size() + static_cast<std::size_t>(r) > maxBytes)
        return {S::TeGroot, {}};
      res.inhoud.insert(res.inhoud.end(), extra, extra + r);
      gelezen = res.inhoud.size();
      continue;
    }
    ssize_t r = ::read(fd, res.inhoud.data() + gelezen, res.inhoud.size() - gelezen);
    if (r < 0 && errno == EINTR)
      continue;
    if (r < 0)
      return {S::Onleesbaar, {}};
    if (r == 0) {
      res.inhoud.resize(gelezen); // shrank while being read
      break;
    }
    gelezen += static_cast<std::size_t>(r);
  }
  return res;
}

Leesresultaat geopendOfNiet(int fd, std::size_t maxBytes, bool alleenEigen) {
  using S = Leesresultaat::Status;
  if (fd >= 0)
    return leesUit(fd, maxBytes, alleenEigen);
  if (errno == ENOENT || errno == ENOTDIR)
    return {S::Ontbreekt, {}};
  if (errno == EISDIR)
    return {S::IsMap, {}};
  return {S::Onleesbaar, {}};
}

// Removes the entry naam of the directory map (an open descriptor) and, for
// a directory, all it holds. The entry is looked at as it is: a link or any
// other non-directory is unlinked itself; a directory is opened relative to
// map with O_NOFOLLOW, so a link swapped in meanwhile is refused rather
// than followed. Deeper than diepte is left standing.
bool verwijderBoom(int map, const char* naam, int diepte) {
  struct stat st;
  if (::fstatat(map, naam, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT;
  if (!S_ISDIR(st.st_mode))
    return ::unlinkat(map, naam, 0) == 0 || errno == ENOENT;
  if (diepte <= 0)
    return false;
  int fd = ::openat(map, naam, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  // A second descriptor of the same directory for the removals, as the
  // listing closes its own.
  int binnen = ::dup(fd);
  std::optional<std::vector<std::string>> namen = namenVan(fd);
  if (binnen < 0 || !namen) {
    if (binnen >= 0)
      ::close(binnen);
    return false;
  }
  bool alles = true;
  for (const std::string& n : *namen)
    alles = verwijderBoom(binnen, n.c_str(), diepte - 1) && alles;
  ::close(binnen);
  return alles && ::unlinkat(map, naam, AT_REMOVEDIR) == 0;
}

} // namespace

Leesresultaat PosixBestandssysteem::leesBestand(const std::string& pad, std::size_t maxBytes) {
  if (pad.empty())
    return {Leesresultaat::Status::Ontbreekt, {}};
  return geopendOfNiet(openZonderBlokkeren(pad.c_str(), O_RDONLY), maxBytes, false);
}

Leesresultaat PosixBestandssysteem::leesEigenBestand(const std::string& pad, std::size_t maxBytes) {
  if (pad.empty())
    return {Leesresultaat::Status::Ontbreekt, {}};
  Leesresultaat r = geopendOfNiet(openZonderBlokkeren(pad.c_str(), O_RDONLY | O_NOFOLLOW), maxBytes, true);
  if (r.status == Leesresultaat::Status::IsMap)
    r.status = Leesresultaat::Status::Onleesbaar;
  return r;
}

Schrijfresultaat PosixBestandssysteem::vervangBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                                      bool syncMap) {
  return vervang(pad, inhoud, syncMap, true);
}

Schrijfresultaat PosixBestandssysteem::vervangEigenBestand(const std::string& pad,
                                                           const std::vector<std::uint8_t>& inhoud, bool syncMap) {
  return vervang(pad, inhoud, syncMap, false);
}

Schrijfresultaat PosixBestandssysteem::vervang(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                               bool syncMap, bool volg) {
  if (pad.empty())
    return mislukt(pad, ENOENT);
  if (pad.back() == '/')
    return mislukt(pad, EISDIR);

  // A symbolic link stays a link: the file it points at is replaced.
  std::string doel = pad;
  struct stat lst;
  if (volg && ::lstat(pad.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    if (char* echt = ::realpath(pad.c_str(), nullptr)) {
      doel = echt;
      std::free(echt);
    }
  }

  // The new file keeps the permissions of the file it replaces; a new file
  // gets the usual rw-r--r-- less the umask.
  mode_t modus = 0644 & ~huidigeUmask();
  struct stat st;
  if ((volg ? ::stat(doel.c_str(), &st) : ::lstat(doel.c_str(), &st)) == 0 && S_ISREG(st.st_mode))
    modus = st.st_mode & 07777;

  std::string map = mapVan(doel);
  struct stat mst;
  if (::stat(map.c_str(), &mst) == 0 && !S_ISDIR(mst.st_mode)) {
    Schrijfresultaat r;
    r.ok = false;
    r.soort = Schrijffout::MapIsBestand;
    r.pad = pad;
    r.map = map;
    return r;
  }

  // An unnamed file first: killed during the write, the process leaves
  // nothing behind. It gets a name only once every byte is on disk, just
  // before the rename. File systems without unnamed files get the named
  // temporary file at once.
  std::string tijdelijk;
  bool naamloos = true;
  int fd = ::open(map.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    naamloos = false;
    tijdelijk = map + "/" + TijdelijkVoorvoegsel + "XXXXXX";
    fd = ::mkstemp(tijdelijk.data());
    if (fd < 0)
      return mislukt(pad, errno);
  }

  // File systems without Unix permissions (a FAT stick) refuse fchmod; the
  // bytes matter more than the mode, so that is no reason to fail.
  (void)::fchmod(fd, modus);
  int fout = schrijfAlles(fd, inhoud.data(), inhoud.size(), -1);
  if (fout == 0 && ::fsync(fd) != 0)
    fout = errno;
  if (fout == 0 && naamloos)
    fout = geefNaam(fd, map, tijdelijk);
  // The rename follows the naming at once: a kill between the two is the
  // only moment a temporary name can be left behind, so nothing else may
  // stand between them. The descriptor still refers to the same file after
  // the rename.
  if (fout == 0 && ::rename(tijdelijk.c_str(), doel.c_str()) != 0)
    fout = errno;
  // Every byte was on disk (fsync) before the rename, so once the file is in
  // place a failing close changes nothing about it.
  ::close(fd);
  if (fout != 0) {
    if (!tijdelijk.empty())
      ::unlink(tijdelijk.c_str());
    return mislukt(pad, fout);
  }

  if (syncMap) {
    // Makes the rename itself durable. The new file is already in place, so
    // a file system that cannot sync directories does not turn this into a
    // failed save.
    int mfd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mfd >= 0) {
      ::fsync(mfd);
      ::close(mfd);
    }
  }
  return {};
}

std::unique_ptr<Recordbestand> PosixBestandssysteem::openRecordbestand(const std::string& pad) {
  if (pad.empty())
    return nullptr;
  bool schrijfbaar = true;
  int fd = openZonderBlokkeren(pad.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) {
    // An existing file we may not write (read-only, another owner) is still
    // read, so the editor starts with its settings; writes then report false.
    schrijfbaar = false;
    fd = openZonderBlokkeren(pad.c_str(), O_RDONLY);
    if (fd < 0)
      return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixRecordbestand>(fd, schrijfbaar);
}

std::unique_ptr<Vergrendeling> PosixBestandssysteem::vergrendel(const std::string& pad) {
  // Not through a link, and only a directory of this user that no one else
  // may write to: any other is someone else's, so it counts as held.
  int fd = ::open(pad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return nullptr;
  struct stat st;
  bool anderen = false;
  if (::fstat(fd, &st) == 0)
    anderen = st.st_uid != ::geteuid() || anderenMogenSchrijven(st);
  int r = -1;
  if (!anderen) {
    do
      r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
  }
  if (r != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixVergrendeling>(
      fd, Mapidentiteit{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)});
}

std::optional<Mapidentiteit> PosixBestandssysteem::mapIdentiteit(const std::string& pad) {
  struct stat st;
  if (pad.empty() || ::lstat(pad.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return std::nullopt;
  return Mapidentiteit{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool PosixBestandssysteem::schrijfbeveiligd(const std::string& pad) {
  struct stat st;
  if (pad.empty() || ::stat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  // The permission bits count also where access() lets a privileged user
  // through: no write bit at all is the user's own decision.
  if ((st.st_mode & 0222) == 0)
    return true;
  return ::access(pad.c_str(), W_OK) != 0 && errno == EACCES;
}

std::vector<std::string> PosixBestandssysteem::namenIn(const std::string& map) {
  // The directory itself, never one a link at its name leads to.
  int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return {};
  return namenVan(fd).value_or(std::vector<std::string>{});
}

bool PosixBestandssysteem::hernoem(const std::string& van, const std::string& naar) {
  return !van.empty() && !naar.empty() && ::rename(van.c_str(), naar.c_str()) == 0;
}

bool PosixBestandssysteem::verwijderMap(const std::string& pad) {
  // Far deeper than any history the editor leaves; a tree deeper still is
  // not the editor's and stays.
  constexpr int Diepte = 32;
  std::string naam = pad;
  while (naam.size() > 1 && naam.back() == '/')
    naam.pop_back();
  const std::size_t schuin = naam.find_last_of('/');
  if (naam.empty() || naam == "/" || (schuin != std::string::npos && schuin + 1 == naam.size()))
    return false;
  const std::string map = mapVan(naam);
  naam = schuin == std::string::npos ? naam : naam.substr(schuin + 1);
  if (naam == "." || naam == "..")
    return false;
  int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool weg = verwijderBoom(fd, naam.c_str(), Diepte);
  ::close(fd);
  return weg;
}

Mapfout PosixBestandssysteem::controleerEigenMap(const std::string& pad) {
  struct stat st;
  if (::lstat(pad.c_str(), &st) != 0)
    return {Mapfout::Soort::Ontbreekt, pad, {}};
  if (S_ISLNK(st.st_mode))
    return {Mapfout::Soort::Koppeling, pad, {}};
  if (!S_ISDIR(st.st_mode))
    return {Mapfout::Soort::GeenMap, pad, {}};
  const bool eigen = st.st_uid == ::geteuid();
  const bool anderen = anderenMogenSchrijven(st);
  if (!eigen)
    return {Mapfout::Soort::VanAnder, pad, {}};
  if (anderen)
    return {Mapfout::Soort::OokVoorAnderen, pad, {}};
  return {};
}

bool PosixBestandssysteem::naamBestaat(const std::string& pad) {
  struct stat st;
  return !pad.empty() && ::lstat(pad.c_str(), &st) == 0;
}

std::unique_ptr<Recordbestand> PosixBestandssysteem::openEigenRecordbestand(const std::string& pad) {
  if (pad.empty())
    return nullptr;
  // O_NOFOLLOW: a link at the name, dangling or not, is refused, so that
  // nothing is created or written where it leads.
  int fd = openZonderBlokkeren(pad.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
  if (fd < 0)
    return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixRecordbestand>(fd, true);
}

bool PosixBestandssysteem::geenGewoonBestand(const std::string& pad) {
  struct stat st;
  return !pad.empty() && ::stat(pad.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

int PosixBestandssysteem::ruimTijdelijkeOp(const std::string& map) {
  int weg = 0;
  const std::string voor = TijdelijkVoorvoegsel;
  for (const std::string& n : namenIn(map)) {
    if (n.size() != voor.size() + 6 && n.size() != voor.size() + 8)
      continue;
    if (n.compare(0, voor.size(), voor) != 0)
      continue;
    struct stat st;
    std::string pad = map + "/" + n;
    if (::lstat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(pad.c_str()) == 0)
      ++weg;
  }
  return weg;
}

} // namespace kurvel
