// A hostile or broken SFTP server for the client's tests: it serves one
// made-up file and folder and bends its replies as the options say.
//   fake-sftp-peer LOG [option ...]
// LOG receives one line per request ("READ 5 98304 32768", "REMOVE 9 /f").
// Plain C++ over the standard descriptors, independent of the client's code,
// so a mistake in the client's encoding cannot hide behind the same one here.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::string;

// A bare option is stored with an empty value, and has() asks only whether the name is there, so
// "nosize" counts as set.
std::map<std::string, std::string> options;
FILE* logFile = nullptr;

bool has(const char* name)
{
    return options.count(name) > 0;
}
// The fallback holds only for an absent option: one given without a value reads as 0. Values are
// decimal, as atoll reads them, so "0x10" gives 0 as well.
long long number(const char* name, long long fallback)
{
    return has(name) ? std::atoll(options[name].c_str()) : fallback;
}

// A pipe may take only part of a large frame, so each write carries on from `done`. A failed write
// ends the process, which leaves callers no error to handle.
void writeAll(const Bytes& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(1, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            std::exit(0);
        done += size_t(n);
    }
}

// False also when the input ends partway through `count` bytes; main then drops the unfinished
// request.
bool readExactly(char* into, size_t count)
{
    while (count > 0) {
        const ssize_t n = ::read(0, into, count);
        if (n <= 0)
            return false;
        into += n;
        count -= size_t(n);
    }
    return true;
}

void put32(Bytes& b, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b += char((v >> shift) & 0xff);
}
void put64(Bytes& b, uint64_t v)
{
    put32(b, uint32_t(v >> 32));
    put32(b, uint32_t(v));
}
void putString(Bytes& b, const Bytes& s)
{
    put32(b, uint32_t(s.size()));
    b += s;
}

// Refers to the bytes without copying them, so they must outlive the cursor. Reading past the end
// gives short or zero values instead of failing: with only 01 02 left, u32() gives 0x0102.
struct Cursor {
    const Bytes& bytes;
    size_t at = 0;
    uint32_t u32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4 && at < bytes.size(); ++i)
            v = (v << 8) | uint8_t(bytes[at++]);
        return v;
    }
    uint64_t u64() { return (uint64_t(u32()) << 32) | u32(); }
    Bytes string()
    {
        const uint32_t n = u32();
        Bytes s = bytes.substr(std::min(at, bytes.size()), n);
        // Moves on by the length claimed, not by the bytes found, so `at` can pass the end. The
        // std::min above is needed for that, as substr throws on a start beyond the size.
        at += n;
        return s;
    }
};

Bytes frame(const Bytes& payload)
{
    Bytes out;
    put32(out, uint32_t(payload.size()));
    return out + payload;
}

// The type byte and the id take up the first five bytes of every reply built here; bend() counts
// on that when it cuts at fixed positions.
Bytes reply(uint8_t type, uint32_t id, const Bytes& body = {})
{
    Bytes p(1, char(type));
    put32(p, id);
    return p + body;
}

Bytes status(uint32_t id, uint32_t code, const Bytes& message = "")
{
    Bytes body;
    put32(body, code);
    putString(body, message);
    putString(body, "en");
    return reply(101, id, body);
}

uint64_t fileSize()
{
    return uint64_t(number("size", 100000));
}

// The flags tell which fields follow, and the fields must come in this order: size, permissions,
// the two times, then the extended pairs behind their count. A field without its flag, or the
// reverse, would shift everything after it.
Bytes attributes()
{
    Bytes b;
    const bool sized = !has("nosize");
    put32(b, (sized ? 0x1 : 0) | 0x4 | 0x8 | (has("extended") ? 0x80000000u : 0));
    if (sized)
        put64(b, fileSize());
    put32(b, 0100640);
    put32(b, 1000);
    put32(b, 2000);
    if (has("extended")) {
        put32(b, 2);
        putString(b, "a@example");
        putString(b, "1");
        putString(b, "b@example");
        putString(b, "");
    }
    return b;
}

// A NAME reply; each long name padded with blanks to `longNameLength` bytes.
Bytes names(const std::vector<Bytes>& list, uint32_t announced, size_t longNameLength = 0)
{
    Bytes b;
    // Written as given, not counted from `list`, so that bend() can announce more names than
    // follow.
    put32(b, announced);
    for (const Bytes& name : list) {
        putString(b, name);
        Bytes longName = "-rw-r--r--    1 u g 0 Jan  1 00:00 " + name;
        if (longName.size() < longNameLength)
            longName.append(longNameLength - longName.size(), ' ');
        putString(b, longName);
        put32(b, 0);
    }
    return b;
}

// Each byte depends only on its place in the file, so blocks read in any order or size fit
// together: offset 0 gives 3, offset 1 gives 10, offset 37 gives 6.
Bytes fileBytes(uint64_t offset, uint64_t length)
{
    Bytes b(length, '\0');
    for (uint64_t i = 0; i < length; ++i)
        b[i] = char(((offset + i) * 7 + 3) & 0xff);
    return b;
}

// Lets an option carry bytes that a command line cannot, such as zero: "6100ff" becomes the three
// bytes 61 00 FF. An odd last digit is dropped.
Bytes fromHex(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

const char* typeName(uint8_t type)
{
    static const std::map<int, const char*> known = {{3, "OPEN"}, {4, "CLOSE"}, {5, "READ"}, {6, "WRITE"}, {7, "LSTAT"},
        {9, "SETSTAT"}, {11, "OPENDIR"}, {12, "READDIR"}, {13, "REMOVE"}, {14, "MKDIR"}, {15, "RMDIR"},
        {16, "REALPATH"}, {17, "STAT"}, {18, "RENAME"}, {19, "READLINK"}, {20, "SYMLINK"}, {200, "EXTENDED"}};
    const auto found = known.find(type);
    return found == known.end() ? "OTHER" : found->second;
}

// The answer a well-behaved server would give, before the options bend it.
Bytes answer(uint8_t type, uint32_t id, Cursor& in)
{
    // These counts last as long as the process and belong to no handle: after the first folder has
    // been listed, a second OPENDIR meets the end of the list at once.
    static int readdirCalls = 0;
    static int writes = 0;
    static int dataReplies = 0;
    static uint64_t listed = 0;
    switch (type) {
    case 3: // OPEN
        return reply(102, id, [] {
            Bytes b;
            putString(b, "h");
            return b;
        }());
    case 11: // OPENDIR
        return reply(102, id, [] {
            Bytes b;
            putString(b, "d");
            return b;
        }());
    case 7:
    case 17:
        return reply(105, id, attributes());
    case 16:
        return reply(104, id, names({"/first", "/second", "/third"}, 3));
    case 19:
        return reply(104, id, names({"target"}, 1));
    case 12: {
        // "emptyreaddir": for ever "." and ".." alone; "emptyreaddir=none": for ever no name at all.
        if (has("emptyreaddir"))
            return reply(104, id, options["emptyreaddir"] == "none" ? names({}, 0) : names({".", ".."}, 2));
        // "endless": new names for ever; "endless=N": each with a long name of N bytes.
        if (has("endless")) {
            // `listed` runs on between calls, so the first batch is e0 to e999 and the next starts
            // at e1000.
            std::vector<Bytes> batch;
            for (int i = 0; i < 1000; ++i)
                batch.push_back("e" + std::to_string(listed++));
            return reply(104, id, names(batch, 1000, size_t(number("endless", 0))));
        }
        if (readdirCalls++ > 0)
            return status(id, 1, "End of file");
        std::vector<Bytes> list = {".", "..", "plain"};
        if (has("name"))
            list.push_back(fromHex(options["name"]));
        return reply(104, id, names(list, uint32_t(list.size())));
    }
    case 5: {
        // The handle is not checked, but has to be read to bring the cursor to the offset.
        in.string();
        const uint64_t offset = in.u64();
        const uint32_t length = in.u32();
        // With "dieafter=2" two reads get data and the third ends the process unanswered. Only
        // replies that reach the count below add to it, not an end of file or "emptydata".
        if (has("dieafter") && dataReplies >= number("dieafter", 0))
            std::_Exit(0);
        if (has("hole") && offset == 32768)
            return status(id, 1, "End of file");
        if (has("emptydata")) {
            Bytes body;
            putString(body, "");
            return reply(103, id, body);
        }
        // "eof=N": the file ends at N bytes, whatever STAT says.
        const uint64_t end = std::min<uint64_t>(fileSize(), uint64_t(number("eof", -1)));
        // Without "eof" the fallback of -1 becomes the largest unsigned value, so the minimum
        // above is the file's size.
        if (offset >= end)
            return status(id, 1, "End of file");
        // A read across the end is cut: of 100000 bytes, 32768 asked for at 98304 give 1696.
        uint64_t count = std::min<uint64_t>(length, end - offset);
        if (has("shortdata"))
            count = std::min<uint64_t>(count, uint64_t(number("shortdata", 0)));
        Bytes data = fileBytes(offset, count);
        if (has("longdata"))
            data += 'x';
        ++dataReplies;
        Bytes body;
        putString(body, data);
        return reply(103, id, body);
    }
    case 200: {
        // "limits=READ,WRITE": the sizes it names; "limits=refused": the request refused.
        if (options["limits"] == "refused")
            return status(id, 8, "Unsupported");
        // "limits=1000,2000" gives 1000 for reads and 2000 for writes. Without a comma both
        // searches yield the whole text, so one number serves for both.
        const std::string sizes = options["limits"];
        Bytes body;
        put64(body, 256 * 1024);
        put64(body, std::stoull(sizes.substr(0, sizes.find(','))));
        put64(body, std::stoull(sizes.substr(sizes.find(',') + 1)));
        put64(body, 64);
        return reply(201, id, body);
    }
    case 6:
        ++writes;
        // Only the write with this number fails, counted from 1; those after it succeed again.
        if (has("refusewrite") && writes == number("refusewrite", 0))
            return status(id, 3, "Permission denied");
        return status(id, 0, "Success");
    default:
        return status(id, 0, "Success");
    }
}

// Bends a correct answer as the options ask.
Bytes bend(uint8_t type, uint32_t id, Bytes payload)
{
    // Without a value every reply gets the wrong id, with one only replies to that request type.
    // The steps below that build a new reply use the right id again, so they undo this one.
    if (has("wrongid") && (options["wrongid"].empty() || number("wrongid", 0) == type))
        payload = reply(uint8_t(payload[0]), id + 1000, payload.substr(5));
    if (has("wrongtype") && number("wrongtype", 0) == type)
        payload[0] = char(type == 5 ? 105 : 103);
    // The request has already gone through answer(), so its counters have moved although the
    // client sees a failure.
    if (has("refuse") && number("refuse", 0) == type)
        payload = status(id, 4, "Failure");
    if (has("truncate")) {
        const std::string what = options["truncate"];
        const uint8_t kind = uint8_t(payload[0]);
        // Seven bytes end a status in the middle of its code; nine leave the attributes their
        // flags but none of the fields. The frame's length is taken afterwards and matches the
        // shortened payload, so only the body is broken.
        if ((what == "status" && kind == 101) || (what == "attrs" && kind == 105))
            payload.resize(what == "status" ? 7 : 9);
        if (what == "name" && kind == 104)
            payload = reply(104, id, names({"only"}, 2));
    }
    if (has("million") && payload[0] == char(104))
        payload = reply(104, id, names({"a", "b"}, 1000000));
    // The message claims 100 bytes and two follow. This replaces every status, including Success
    // and the end of a file or folder.
    if (has("cutmessage") && payload[0] == char(101)) {
        Bytes body;
        put32(body, 2);
        put32(body, 100);
        body += "no";
        payload = reply(101, id, body);
    }
    return payload;
}

void log(const std::string& line)
{
    if (logFile) {
        std::fputs((line + "\n").c_str(), logFile);
        // Flushed line by line, because "dieafter" leaves through _Exit and a silent peer by
        // SIGKILL, neither of which writes out buffered lines.
        std::fflush(logFile);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    logFile = std::fopen(argv[1], "a");
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // Only the first equals sign splits, so a value may contain others; an option given twice
        // keeps its last value.
        const size_t equals = option.find('=');
        options[option.substr(0, equals)] = equals == std::string::npos ? "" : option.substr(equals + 1);
    }
    if (has("silent"))
        std::signal(SIGTERM, SIG_IGN); // only SIGKILL ends this one

    char header[4];
    Bytes init(5, '\0');
    if (!readExactly(header, 4) || !readExactly(init.data(), 5))
        return 0;
    // The length is passed because the literal contains zero bytes, at the first of which the
    // string would otherwise end.
    Bytes version("\x02\x00\x00\x00\x03", 5);
    if (has("limits")) {
        putString(version, "limits@openssh.com");
        putString(version, "1");
    }
    writeAll(frame(has("notversion") ? status(0, 0) : version));

    std::vector<Bytes> held; // replies kept back by "reverse"
    for (;;) {
        if (!readExactly(header, 4)) {
            for (auto it = held.rbegin(); it != held.rend(); ++it)
                writeAll(frame(*it));
            return 0;
        }
        // The bytes go through uint8_t because char may be signed: 0x80 would otherwise spread
        // ones over the higher bits.
        const uint32_t length = (uint32_t(uint8_t(header[0])) << 24) | (uint32_t(uint8_t(header[1])) << 16)
            | (uint32_t(uint8_t(header[2])) << 8) | uint8_t(header[3]);
        Bytes payload(length, '\0');
        if (!readExactly(payload.data(), length))
            return 0;
        const uint8_t type = uint8_t(payload[0]);
        Cursor in {payload, 1};
        const uint32_t id = in.u32();
        std::string line = std::string(typeName(type)) + " " + std::to_string(id);
        // A second cursor for the log line, so that `in` still stands just after the id when
        // answer() reads from it.
        Cursor peek {payload, 5};
        if (type == 5 || type == 6) {
            peek.string();
            const uint64_t offset = peek.u64();
            const uint64_t count = type == 5 ? peek.u32() : peek.string().size();
            line += " " + std::to_string(offset) + " " + std::to_string(count);
        } else if (type != 4 && type != 12) {
            line += " " + peek.string();
            if (type == 18 || type == 20)
                line += " " + peek.string();
        }
        log(line);
        if (has("silent"))
            continue;
        // Replaces the answer with a bare length, for every request. Only 16777215 is followed by
        // a body, a Success status padded with zeros to that size, and the option is then erased
        // so that later requests are answered normally.
        if (has("frame")) {
            const uint32_t announced = uint32_t(number("frame", 0));
            Bytes out;
            put32(out, announced);
            if (announced == 0xFFFFFF) {
                Bytes ok = status(id, 0, "Success");
                ok.resize(announced, '\0');
                out += ok;
                options.erase("frame");
            }
            writeAll(out);
            continue;
        }
        const Bytes answered = bend(type, id, answer(type, id, in));
        if (has("reverse") && type == 5) {
            held.push_back(answered);
            pollfd more {0, POLLIN, 0};
            // Waits up to 20 ms for another request and releases the held replies when none comes
            // or 32 have gathered: reads 5, 6 and 7 are answered as 7, 6, 5. Closed input also
            // wakes poll, and the failed read at the top of the loop then sends what is held.
            // Replies to other requests are not held and may overtake these.
            if (held.size() < 32 && ::poll(&more, 1, 20) > 0)
                continue;
            for (auto it = held.rbegin(); it != held.rend(); ++it)
                writeAll(frame(*it));
            held.clear();
            continue;
        }
        writeAll(frame(answered));
    }
}
