#include "disc/linux/iso_writer.h"

// The burn_source interface comes with libisofs when libburn is not used.
#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs/libisofs.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "disc/safe_write.h"

namespace lumo::disc {

namespace fs = std::filesystem;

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
  // Links stay links (Rock Ridge keeps them); hidden files go along; no
  // devices or pipes.
  iso_tree_set_follow_symlinks(image.get(), 0);
  iso_tree_set_ignore_hidden(image.get(), 0);
  iso_tree_set_ignore_special(image.get(), 1);
  code = iso_tree_add_dir_rec(image.get(), iso_image_get_root(image.get()), root.c_str());
  if (code < 0) {
    *error = Failed(("cannot read '" + root.u8string() + "'").c_str(), code);
    return false;
  }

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

  const fs::path temporary = TemporaryBeside(output);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) {
    source->cancel(source.get());
    *error = "cannot write '" + output.u8string() + "'";
    return false;
  }
  unsigned char block[kBlock];
  bool ok = true;
  for (;;) {
    const int got = source->read_xt(source.get(), block, kBlock);
    if (got == 0) break;
    if (got != kBlock || std::fwrite(block, 1, kBlock, file) != kBlock) {
      ok = false;
      break;
    }
  }
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    source->cancel(source.get());
    std::error_code ec;
    fs::remove(temporary, ec);
    *error = "cannot write '" + output.u8string() + "'";
    return false;
  }
  return ReplaceWith(temporary, output, error);
}

}  // namespace lumo::disc
