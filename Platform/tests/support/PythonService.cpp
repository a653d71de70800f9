/*
 * Keeps one Python interpreter running and hands it scripts one after another over a socket pair.
 * runInPython asks the shared Service first: it sends the arguments, input, folder and environment
 * as length-prefixed fields, the loop in Driver runs the script, and the answer comes back as a
 * CapturedRun. Whenever the service gives no result, the same arguments run in an interpreter of
 * their own. The service starts its interpreter at the first run that needs it, and again after a
 * failed exchange.
 */
#include "PythonService.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/System.h"

// Read afresh on every run, so variables a test sets or removes reach the script although the
// interpreter started earlier.
extern char** environ;

namespace testing_support {
namespace {

// An absolute path for both ways of running, so a PATH changed by a test does not change which
// interpreter is used.
constexpr const char* Interpreter = "/usr/bin/python3";

// The interpreter's side: a request is a count of fields and the fields, each its length on a line
// of its own and its bytes (the working folder, the standard input, "1" when standard error is
// kept apart, the number of environment entries, the entries, the arguments); the answer is the
// exit code, the output and the errors the same way. The script's three standard streams are memory
// files put on descriptors 0, 1 and 2, so that a program it starts writes where it writes.
constexpr const char* Driver = R"(
import builtins, os, runpy, sys, time, traceback
channel = open(3, 'rb')
def field():
    line = channel.readline()
    if not line:
        os._exit(0)
    size = int(line)
    data = channel.read(size)
    if len(data) != size:
        os._exit(0)
    return data
def write(fd, data):
    view = memoryview(data)
    while view:
        view = view[os.write(fd, view):]
def contents(fd):
    parts, at = [], 0
    while True:
        part = os.pread(fd, 1 << 20, at)
        if not part:
            return b''.join(parts)
        parts.append(part)
        at += len(part)
streams = (sys.stdin.encoding, sys.stdin.errors, sys.stdout.encoding, sys.stdout.errors, sys.stderr.encoding)
home, path, null, driver = os.getcwd(), list(sys.path), os.open(os.devnull, os.O_RDWR), globals()
while True:
    fields = [field() for _ in range(int(field()))]
    folder, data, separate, count = os.fsdecode(fields[0]), fields[1], fields[2] == b'1', int(fields[3])
    arguments = [os.fsdecode(a) for a in fields[4 + count:]]
    os.environ.clear()
    for entry in fields[4:4 + count]:
        name, _, value = entry.partition(b'=')
        os.environb[name] = value
    time.tzset()
    source, out = os.memfd_create('input'), os.memfd_create('output')
    err = os.memfd_create('errors') if separate else out
    write(source, data)
    os.lseek(source, 0, os.SEEK_SET)
    os.dup2(source, 0)
    os.dup2(out, 1)
    os.dup2(err, 2)
    sys.stdin = open(0, 'r', encoding=streams[0], errors=streams[1], closefd=False)
    sys.stdout = open(1, 'w', encoding=streams[2], errors=streams[3], closefd=False)
    sys.stderr = open(2, 'w', buffering=1, encoding=streams[4], errors='backslashreplace', closefd=False)
    status = 0
    try:
        os.chdir(folder)
        if arguments[0] == '-c':
            sys.argv = ['-c'] + arguments[2:]
            exec(compile(arguments[1], '<string>', 'exec'), {'__name__': '__main__', '__builtins__': builtins})
        elif arguments[0] == '-m':
            sys.argv = arguments[1:]
            sys.path[0] = os.getcwd()
            runpy.run_module(arguments[1], run_name='__main__', alter_sys=True)
        else:
            sys.argv = arguments
            sys.path[0] = os.path.dirname(os.path.realpath(arguments[0]))
            runpy.run_path(arguments[0], run_name='__main__')
    except SystemExit as end:
        if end.code is None or isinstance(end.code, int):
            status = end.code or 0
        else:
            print(end.code, file=sys.stderr)
            status = 1
    except BaseException as fault:
        # The traceback from the script's own first frame, without this loop's and runpy's.
        frames = fault.__traceback__
        while frames and (frames.tb_frame.f_globals is driver or frames.tb_frame.f_globals.get('__name__') == 'runpy'):
            frames = frames.tb_next
        traceback.print_exception(type(fault), fault, frames)
        status = 1
    for stream in (sys.stdout, sys.stderr):
        try:
            if not stream.closed:
                stream.flush()
        except Exception:
            status = 120
    sys.stdin, sys.stdout, sys.stderr = sys.__stdin__, sys.__stdout__, sys.__stderr__
    for fd in (0, 1, 2):
        os.dup2(null, fd)
    output, errors = contents(out), contents(err) if separate else b''
    for fd in {source, out, err}:
        os.close(fd)
    sys.path[:] = path
    os.chdir(home)
    write(3, b'%d\n%d\n' % (status & 0xFF, len(output)) + output + b'%d\n' % len(errors) + errors)
)";

// The settings an interpreter reads once, as it starts: a script whose caller has others than the
// running interpreter read runs in one of its own.
std::vector<std::string> startSettings()
{
    std::vector<std::string> settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        // These are prefixes: LANGUAGE counts along with LANG, and PYTHONPATH along with
        // PYTHONHASHSEED.
        if (text.starts_with("LANG") || text.starts_with("LC_") || text.starts_with("PYTHON"))
            settings.emplace_back(text);
    }
    // Vectors compare element by element, so the same settings in another order within environ
    // must not look like a change.
    std::sort(settings.begin(), settings.end());
    return settings;
}

// "abc" becomes "3", a newline and "abc"; an empty field is "0" and a newline. The length counts
// bytes, so a field may itself hold newlines or zero bytes.
void appendField(std::string& to, std::string_view bytes)
{
    to += std::to_string(bytes.size());
    to += '\n';
    to += bytes;
}

// Holds the interpreter's process and this side of its channel. _child is above 0 only while an
// interpreter is kept. The private methods take no lock themselves and rely on run holding it.
class Service {
public:
    ~Service()
    {
        // The interpreter ends at the end of its channel; only the process that started it waits.
        if (_child > 0 && _owner == platform::system::processId()) {
            // Must come before the wait: the interpreter sits reading its channel and leaves its
            // loop only when that ends.
            _channel.reset();
            platform::waitForProcess(_child);
        }
    }

    // The run's result; empty when the interpreter could not take it, which then runs apart.
    std::optional<platform::CapturedRun> run(const std::vector<std::string>& arguments,
                                             const platform::CaptureOptions& options)
    {
        // Held for the whole exchange. Requests and answers carry no number to match them by, so
        // two threads' runs must not mix on the one channel.
        std::lock_guard<std::mutex> guard(_lock);
        if (_owner != 0 && _owner != platform::system::processId())
            return std::nullopt;  // a forked copy of the process shares the channel with its parent
        if (_child <= 0 && !start())
            return std::nullopt;
        // Matters from the second run on, as start has just recorded the settings otherwise. The
        // interpreter is kept, and serves again once the settings are back to what it started
        // with.
        if (startSettings() != _settings)
            return std::nullopt;
        std::string folder = options.folder;
        // The driver goes back to its own starting folder after each script, so the caller's
        // current folder has to be sent along every time.
        if (folder.empty()) {
            char here[4096];
            if (::getcwd(here, sizeof here) == nullptr)
                return std::nullopt;
            folder = here;
        }
        std::vector<std::string_view> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
            environment.emplace_back(*entry);
        // Needs a name of its own: fields holds only views, and a temporary string would be gone
        // before appendField reads it.
        const std::string count = std::to_string(environment.size());
        std::vector<std::string_view> fields{folder, options.input, options.separateErrors ? "1" : "0", count};
        fields.insert(fields.end(), environment.begin(), environment.end());
        fields.insert(fields.end(), arguments.begin(), arguments.end());
        std::string request;
        // With two environment entries and the arguments -c and a script there are 4 + 2 + 2 = 8
        // fields. The driver then finds the entries at 4 and 5 and the arguments from 6 on.
        appendField(request, std::to_string(fields.size()));
        for (std::string_view field : fields)
            appendField(request, field);
        std::optional<platform::CapturedRun> answer;
        // Sending all before reading cannot block both sides: the driver reads the whole request
        // before it runs the script, collects the output in memory files, and answers last.
        if (sendAll(request))
            answer = receive();
        // After a broken exchange the rest of an answer could still arrive and be taken for the
        // next one, so the interpreter is given up. A script that ends the process itself, as with
        // os._exit, comes here too and is run again from its start, apart.
        if (!answer)
            stop();
        return answer;
    }

private:
    bool start()
    {
        platform::Result<platform::SocketEnds> ends = platform::system::socketPair();
        if (!ends)
            return false;
        try {
            _child = platform::startHelper(Interpreter, {"-c", Driver}, ends->second.get());
        } catch (const std::system_error&) {
            return false;
        }
        _channel = std::move(ends->first);
        _owner = platform::system::processId();
        _settings = startSettings();
        // Bytes left over from an earlier interpreter must not be read as the beginning of this
        // one's first answer.
        _buffer.clear();
        return true;
    }

    void stop()
    {
        _channel.reset();
        if (_child > 0)
            platform::endChildProcess(_child, 1000);
        // Lets the next run start a new interpreter.
        _child = 0;
    }

    bool sendAll(std::string_view bytes)
    {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a write to an ended interpreter into an error result, where
            // SIGPIPE would by default end the test program.
            platform::Result<std::size_t> sent =
                platform::system::send(_channel.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (!sent)
                return false;
            // A send may take only part of the bytes; the loop goes on with the rest.
            bytes.remove_prefix(*sent);
        }
        return true;
    }

    // Reads until the buffer holds `size` bytes; false at the channel's end.
    bool fillTo(std::size_t size)
    {
        char chunk[65536];
        while (_buffer.size() < size) {
            platform::Result<std::size_t> got = platform::system::recv(_channel.get(), chunk, sizeof chunk, 0);
            if (!got || *got == 0)
                return false;
            // May bring more than was asked for; the surplus stays in the buffer for the next
            // field.
            _buffer.append(chunk, *got);
        }
        return true;
    }

    // Takes one number line only, unlike the driver's function of the same name; bytes reads the
    // data that follows a length.
    std::optional<std::string> field()
    {
        std::size_t end;
        // Asking for one byte more than the buffer holds forces at least one further read.
        while ((end = _buffer.find('\n')) == std::string::npos)
            if (!fillTo(_buffer.size() + 1))
                return std::nullopt;
        const std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        // Digits only, and at most twelve, so that stoull in bytes can neither throw nor overflow.
        if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos || line.size() > 12)
            return std::nullopt;
        return line;
    }

    std::optional<std::string> bytes()
    {
        std::optional<std::string> length = field();
        if (!length)
            return std::nullopt;
        const std::size_t size = std::stoull(*length);
        if (!fillTo(size))
            return std::nullopt;
        std::string data = _buffer.substr(0, size);
        _buffer.erase(0, size);
        return data;
    }

    // Exit code 0 with output "abc" and no errors arrives as the lines "0" and "3", then "abc"
    // directly followed by "0" and a newline. The driver sends the low eight bits of the status,
    // so sys.exit(-1) gives 255 here.
    std::optional<platform::CapturedRun> receive()
    {
        std::optional<std::string> status = field();
        if (!status)
            return std::nullopt;
        std::optional<std::string> output = bytes();
        if (!output)
            return std::nullopt;
        std::optional<std::string> errors = bytes();
        if (!errors)
            return std::nullopt;
        platform::CapturedRun run;
        run.exitCode = std::stoi(*status);
        run.output = std::move(*output);
        run.errors = std::move(*errors);
        return run;
    }

    std::mutex _lock;
    // Stays 0 until the first start and keeps its value after stop, so a forked copy is still told
    // apart.
    pid_t _owner = 0;
    pid_t _child = 0;
    platform::FileDescriptor _channel;
    std::vector<std::string> _settings;
    std::string _buffer;
};

// Whether the driver knows this form: -c or -m with something after it, or a script's path. Other
// options, and "-" for a script on standard input, are left to an interpreter of their own.
bool servable(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    if (arguments[0] == "-c" || arguments[0] == "-m")
        return arguments.size() >= 2;
    return !arguments[0].empty() && arguments[0][0] != '-';
}

}  // namespace

platform::CapturedRun runInPython(const std::vector<std::string>& arguments, const platform::CaptureOptions& options)
{
    // Made at the first call and shared by all later ones; its destructor ends the interpreter
    // when the program exits normally.
    static Service service;
    if (servable(arguments))
        if (std::optional<platform::CapturedRun> run = service.run(arguments, options))
            return std::move(*run);
    std::vector<std::string> command{Interpreter};
    command.insert(command.end(), arguments.begin(), arguments.end());
    platform::CaptureOptions apart = options;
    apart.searchPath = false;
    return platform::runAndCapture(command, apart);
}

}  // namespace testing_support
