#include "disc/linux/iso_writer.h"

// The burn_source interface comes with libisofs when libburn is not used.
#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs/libisofs.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "disc/safe_write.h"

namespace lumo::disc {

namespace {

constexpr int kBlock = 2048;

// libisofs is set up once per image and finished after it.
class Library {
 public:
  Library() : ok_(iso_init() >= 0) {
    if (ok_) {
      iso_set_local_charset(const_cast<char*>("UTF-8"), 0);
      // The check has reported what matters; only failures are printed.
      iso_set_msgs_severities(const_cast<char*>("NEVER"), const_cast<char*>("FAILURE"),
                              const_cast<char*>("lumo iso"));
    }
  }
  ~Library() {
    if (ok_) iso_finish();
  }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

struct ImageDeleter {
  void operator()(IsoImage* image) const { iso_image_unref(image); }
};
struct OptionsDeleter {
  void operator()(IsoWriteOpts* opts) const { iso_write_opts_free(opts); }
};
struct SourceDeleter {
  void operator()(burn_source* source) const {
    source->free_data(source);
    std::free(source);
  }
};

std::string Failed(const char* what, int code) {
  return std::string(what) + ": " + iso_error_to_msg(code);
}

// Whether a canonical path lies inside `folder` (canonical), the folder
// itself included.
bool Inside(const fs::path& folder, const fs::path& path) {
  auto f = folder.begin();
  auto p = path.begin();
  for (; f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

// The entries of the local folder `real` into the image's folder `dir`:
// files and folders as they are, and each symbolic link as the file or
// folder it leads to while that lies inside `root` (Joliet, which Windows
// reads, holds no links, and a link copied as a link leads to nothing on
// the disc once it leaves the folder burned). A link that leaves the root,
// leads nowhere or round a loop is left out, as are devices and pipes.
// `walked` holds the real folders from the root down to `real`.
int AddFolder(IsoImage* image, IsoDir* dir, const fs::path& real, const fs::path& root,
              std::vector<fs::path>* walked, std::string* error) {
  std::error_code ec;
  fs::directory_iterator entries(real, ec);
  if (ec) {
    *error = "cannot read '" + real.u8string() + "'";
    return -1;
  }
  for (const fs::directory_entry& entry : entries) {
    std::error_code type_ec;
    fs::path target = entry.path();
    if (entry.is_symlink(type_ec)) {
      target = fs::canonical(entry.path(), type_ec);
      if (type_ec || !Inside(root, target)) continue;
    }
    const fs::file_status status = fs::status(target, type_ec);
    if (type_ec) continue;
    const std::string name = entry.path().filename().native();
    if (fs::is_directory(status)) {
      const fs::path real_folder = fs::canonical(target, type_ec);
      if (type_ec || std::find(walked->begin(), walked->end(), real_folder) != walked->end())
        continue;  // a folder inside itself
      IsoNode* node = nullptr;
      int code = iso_tree_add_new_node(image, dir, name.c_str(), real_folder.c_str(), &node);
      if (code < 0) {
        *error = Failed(("cannot add '" + entry.path().u8string() + "'").c_str(), code);
        return code;
      }
      walked->push_back(real_folder);
      code = AddFolder(image, reinterpret_cast<IsoDir*>(node), real_folder, root, walked, error);
      walked->pop_back();
      if (code < 0) return code;
    } else if (fs::is_regular_file(status)) {
      const int code = iso_tree_add_new_node(image, dir, name.c_str(), target.c_str(), nullptr);
      if (code < 0) {
        *error = Failed(("cannot add '" + entry.path().u8string() + "'").c_str(), code);
        return code;
      }
    }
  }
  return 0;
}

}  // namespace

bool WriteIsoImage(const fs::path& root, const fs::path& output, const std::string& label,
                   std::string* error) {
  Library library;
  if (!library.ok()) {
    *error = "libisofs could not be set up";
    return false;
  }
  IsoImage* raw_image = nullptr;
  int code = iso_image_new("LUMOMENU", &raw_image);
  if (code < 0) {
    *error = Failed("cannot make an image", code);
    return false;
  }
  std::unique_ptr<IsoImage, ImageDeleter> image(raw_image);
  // libisofs makes ISO 9660's form of the label and keeps its case for
  // Joliet, whose label Windows shows.
  iso_image_set_volume_id(image.get(), label.empty() ? "LUMOMENU" : label.c_str());
  iso_image_set_application_id(image.get(), "LUMOMENU LUMO ISO");
  // Hidden files go along; the walk follows the links itself.
  iso_tree_set_follow_symlinks(image.get(), 0);
  iso_tree_set_ignore_hidden(image.get(), 0);
  iso_tree_set_ignore_special(image.get(), 1);
  std::error_code ec;
  const fs::path real_root = fs::canonical(root, ec);
  if (ec) {
    *error = "cannot read '" + root.u8string() + "'";
    return false;
  }
  std::vector<fs::path> walked = {real_root};
  if (AddFolder(image.get(), iso_image_get_root(image.get()), real_root, real_root, &walked,
                error) < 0)
    return false;

  IsoWriteOpts* raw_opts = nullptr;
  code = iso_write_opts_new(&raw_opts, 0);
  if (code < 0) {
    *error = Failed("cannot set up the image", code);
    return false;
  }
  std::unique_ptr<IsoWriteOpts, OptionsDeleter> opts(raw_opts);
  iso_write_opts_set_iso_level(opts.get(), 3);  // files of 4 GiB and more
  iso_write_opts_set_rockridge(opts.get(), 1);
  iso_write_opts_set_joliet(opts.get(), 1);
  iso_write_opts_set_allow_deep_paths(opts.get(), 1);
  // Joliet names as they are: "lumoplay", not "lumoplay.".
  iso_write_opts_set_no_force_dots(opts.get(), 2);
  iso_write_opts_set_always_gmt(opts.get(), 1);
  // Modes as on disk (the execute bits of the Linux player and of
  // autorun.sh), owners as nobody's.
  iso_write_opts_set_replace_mode(opts.get(), 0, 0, 1, 1);

  burn_source* raw_source = nullptr;
  code = iso_image_create_burn_source(image.get(), opts.get(), &raw_source);
  if (code < 0) {
    *error = Failed("cannot start writing the image", code);
    return false;
  }
  std::unique_ptr<burn_source, SourceDeleter> source(raw_source);

  // Block by block from libisofs into the one safe write.
  const bool ok = WriteFileSafely(
      output,
      [&source](const SafeWritePut& put) {
        unsigned char block[kBlock];
        for (;;) {
          const int got = source->read_xt(source.get(), block, kBlock);
          if (got == 0) return true;
          if (got != kBlock || !put(reinterpret_cast<const char*>(block), kBlock)) return false;
        }
      },
      {}, error);
  if (!ok) source->cancel(source.get());
  return ok;
}

}  // namespace lumo::disc
