// Start-up benchmark: the time from process start to the first paint of a program's main
// window, and the program's resident memory at that moment.
//
// The program runs unchanged on an X server (Xvfb in bench/run). This watcher is an
// ordinary X client: it listens for top-level windows being created on the root window,
// puts a DAMAGE object on each, and takes the first damage report on the program's first
// mapped ordinary window (owned by the child's pid through _NET_WM_PID) as the first paint:
// the moment the program's first drawn frame reaches the server. Qt's windows have no
// background pixmap, so the server draws nothing into them by itself; every damage report
// is the program's own drawing. At that moment the child is stopped (SIGSTOP), its
// resident memory is read from /proc, and it is killed.
//
// Runs alternate between Zafo and a bare Qt Widgets window of the same size (the size of
// Zafo's window in the warm-up run) so that both see the same machine state; the medians
// and their ratios are printed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  bool otherWindowFirst = false;  // a window of another title was mapped first
  double milliseconds = 0;
  double rssMiB = 0;
  int width = 0, height = 0;
};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
  std::exit(1);
}

class Watcher {
 public:
  Watcher() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) fail("cannot connect to the X server ($DISPLAY)");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
    root_ = it.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                        nullptr));

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    pidAtom_ = atom("_NET_WM_PID");
    nameAtom_ = atom("_NET_WM_NAME");
    utf8Atom_ = atom("UTF8_STRING");
    xcb_flush(connection_);
  }
  ~Watcher() { xcb_disconnect(connection_); }

  // Starts the program and measures until its main window's first paint.
  // The main window is the program's first mapped ordinary window; when its title does not
  // start with `title` (Zafo's random rating prompt, which waits for the user before the
  // main window opens), the run is abandoned and marked.
  Sample Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& title, const std::string& snapshotFile) {
    drain();
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    // The programs' own output (Zafo's debug log of its settings) goes nowhere.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) fail("cannot start " + argv[0]);

    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    std::set<xcb_window_t> ownMapped;
    std::optional<Sample> sample;
    xcb_window_t painted = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(60);
    while (!sample) {
      if (Clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(argv[0] + ": no window painted within 60 s");
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid)
        fail(argv[0] + ": ended before painting a window (status " + std::to_string(status) + ")");
      pollfd pfd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&pfd, 1, 20);
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
          auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
          if (e->parent == root_ && !e->override_redirect) {
            const xcb_damage_damage_t d = xcb_generate_id(connection_);
            xcb_damage_create(connection_, d, e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            damages[e->window] = d;
            xcb_flush(connection_);
          }
        } else if (type == XCB_MAP_NOTIFY) {
          auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
          if (!e->override_redirect && windowPid(e->window) == pid && !sample) {
            if (windowTitle(e->window).rfind(title, 0) != 0) {
              Sample s;
              s.otherWindowFirst = true;
              sample = s;
            } else {
              ownMapped.insert(e->window);
            }
          }
        } else if (type == damageEvent_) {
          auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
          if (ownMapped.count(e->drawable) && !sample) {
            const Clock::time_point painted_at = Clock::now();
            kill(pid, SIGSTOP);
            Sample s;
            s.milliseconds = std::chrono::duration<double, std::milli>(painted_at - start).count();
            s.rssMiB = residentMiB(pid);
            s.width = e->geometry.width;
            s.height = e->geometry.height;
            sample = s;
            painted = e->drawable;
          }
        }
        free(event);
      }
    }
    if (!snapshotFile.empty() && painted) snapshot(painted, snapshotFile);
    for (const auto& [window, damage] : damages) xcb_damage_destroy(connection_, damage);
    xcb_flush(connection_);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    drain();
    return *sample;
  }

 private:
  xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
  }

  std::string windowTitle(xcb_window_t window) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, nameAtom_, utf8Atom_, 0, 1024),
        nullptr);
    std::string title;
    if (r)
      title.assign(static_cast<const char*>(xcb_get_property_value(r)),
                   std::size_t(xcb_get_property_value_length(r)));
    free(r);
    return title;
  }

  pid_t windowPid(xcb_window_t window) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    pid_t pid = 0;
    if (r && xcb_get_property_value_length(r) == 4)
      pid = pid_t(*static_cast<uint32_t*>(xcb_get_property_value(r)));
    free(r);
    return pid;
  }

  static double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmRSS:", 0) == 0) {
        std::istringstream in(line.substr(6));
        double kib = 0;
        in >> kib;
        return kib / 1024.0;
      }
    }
    return 0;
  }

  // What the window holds at the measured moment, as a binary PPM (to check the method).
  void snapshot(xcb_window_t window, const std::string& file) {
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!g) return;
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          g->width, g->height, ~0u),
                            nullptr);
    if (image && g->depth >= 24 && xcb_get_image_data_length(image) >= 4 * g->width * g->height) {
      std::ofstream out(file, std::ios::binary);
      out << "P6\n" << g->width << ' ' << g->height << "\n255\n";
      const uint8_t* p = xcb_get_image_data(image);
      for (int i = 0; i < g->width * g->height; ++i, p += 4) out << p[2] << p[1] << p[0];
    }
    free(image);
    free(g);
  }

  void drain() {
    syncServer();
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) free(e);
  }
  void syncServer() {
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint8_t damageEvent_ = 0;
  xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
  xcb_atom_t nameAtom_ = XCB_ATOM_NONE;
  xcb_atom_t utf8Atom_ = XCB_ATOM_NONE;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void usage() {
  std::fprintf(stderr,
               "usage: bench_startup --zafo PROGRAM --bare PROGRAM --config-dir DIR\n"
               "                     [--runs N] [--warmup N] [--snapshot-dir DIR]\n"
               "                     [--zafo-title PREFIX]   (of the main window's title)\n"
               "                     [--bare-title PREFIX]   (of the yardstick's window title;\n"
               "                      with another Zafo build as --bare, two builds compare)\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string zafo, bare, configDir, snapshotDir, zafoTitle = "Zafo. 2024", bareTitle = "bare";
  int runs = 21, warmup = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (a == "--zafo")
      zafo = next();
    else if (a == "--bare")
      bare = next();
    else if (a == "--config-dir")
      configDir = next();
    else if (a == "--snapshot-dir")
      snapshotDir = next();
    else if (a == "--zafo-title")
      zafoTitle = next();
    else if (a == "--bare-title")
      bareTitle = next();
    else if (a == "--runs")
      runs = std::atoi(next().c_str());
    else if (a == "--warmup")
      warmup = std::atoi(next().c_str());
    else
      usage();
  }
  if (zafo.empty() || bare.empty() || configDir.empty() || runs < 1 || warmup < 1) usage();

  // The children get this environment, with Qt on the X server and the settings file in
  // the benchmark's own folder, so that no user's settings are read or written.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("QT_QPA_PLATFORM=", 0) == 0 || v.rfind("XDG_CONFIG_HOME=", 0) == 0) continue;
    env.push_back(v);
  }
  env.push_back("XDG_CONFIG_HOME=" + configDir);

  Watcher watcher;
  // One start of Zafo up to its main window's first paint; a start at which the rating
  // prompt came first is repeated (and counted), as a person would have to answer it.
  int prompted = 0;
  auto runZafo = [&](const std::string& snapshot) {
    for (;;) {
      const Sample s = watcher.Run({zafo}, env, zafoTitle, snapshot);
      if (!s.otherWindowFirst) return s;
      ++prompted;
    }
  };
  // Warm-up: file caches, font caches, Zafo's settings file (later runs read it as a
  // normal start does) and the size the bare window copies.
  Sample first;
  for (int i = 0; i < warmup; ++i)
    first = runZafo(snapshotDir.empty() ? "" : snapshotDir + "/zafo.ppm");
  const std::vector<std::string> bareArgs{bare, std::to_string(first.width),
                                          std::to_string(first.height)};
  auto runBare = [&](const std::string& snapshot) {
    const Sample s = watcher.Run(bareArgs, env, bareTitle, snapshot);
    if (s.otherWindowFirst) fail("the bare window did not come first");
    return s;
  };
  for (int i = 0; i < warmup; ++i) runBare(snapshotDir.empty() ? "" : snapshotDir + "/bare.ppm");

  std::printf("window size %dx%d, %d runs each (after %d warm-up runs)\n", first.width,
              first.height, runs, warmup);
  std::printf("%4s  %12s %12s  %12s %12s\n", "run", "Zafo ms", "Zafo MiB", "bare ms", "bare MiB");
  std::vector<double> zt, zm, bt, bm;
  for (int i = 0; i < runs; ++i) {
    // Alternate the order so that neither program always follows the other.
    Sample z, b;
    if (i % 2 == 0) {
      z = runZafo("");
      b = runBare("");
    } else {
      b = runBare("");
      z = runZafo("");
    }
    zt.push_back(z.milliseconds);
    zm.push_back(z.rssMiB);
    bt.push_back(b.milliseconds);
    bm.push_back(b.rssMiB);
    std::printf("%4d  %12.1f %12.1f  %12.1f %12.1f\n", i + 1, z.milliseconds, z.rssMiB,
                b.milliseconds, b.rssMiB);
  }
  if (prompted > 0)
    std::printf("(%d start(s) of Zafo showed the rating prompt first and were repeated)\n",
                prompted);
  const double mzt = median(zt), mzm = median(zm), mbt = median(bt), mbm = median(bm);
  // The goal is set against the bare window; another yardstick is named by its title.
  const bool bareYardstick = bareTitle == "bare";
  const std::string other = bareYardstick ? "bare Qt window" : "\"" + bareTitle + "\"";
  std::printf("\nmedian time to first paint: Zafo %.1f ms, %s %.1f ms, ratio %.2f\n", mzt,
              other.c_str(), mbt, mzt / mbt);
  std::printf("median resident memory:     Zafo %.1f MiB, %s %.1f MiB, ratio %.2f\n", mzm,
              other.c_str(), mbm, mzm / mbm);
  if (bareYardstick)
    std::printf("goal: both ratios at most 1.50 -> time %s, memory %s\n",
                mzt / mbt <= 1.5 ? "met" : "NOT met", mzm / mbm <= 1.5 ? "met" : "NOT met");
  return 0;
}
