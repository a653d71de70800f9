// libFuzzer target: any bytes as a gzip member. The decompressing sink gives the plain bytes or
// refuses the input with a failure; fed in pieces it gives what it gives fed whole, and the well
// form agrees with the sink.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "archives/Gzip.h"

namespace {

// What the inflated bytes were, without keeping them all: a small input may inflate a thousand
// times over.
class DigestSink : public com::Sink {
public:
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (int32_t i = 0; i < count; ++i)
            _hash = (_hash ^ bytes[i]) * 1099511628211u;
        if (_head.size() < 256)
            _head.append(reinterpret_cast<const char*>(bytes), std::min<size_t>(size_t(count), 256 - _head.size()));
        _length += uint64_t(count);
        taken = count;
    }
    std::string text() const { return std::to_string(_length) + " bytes, " + std::to_string(_hash) + ": " + _head; }

private:
    uint64_t _hash = 14695981039346656037u;
    uint64_t _length = 0;
    std::string _head;
};

std::string inflated(const uint8_t* data, size_t size, fuzz::Cut how)
{
    DigestSink out;
    GunzipSink gunzip(out);
    fuzz::cut(data, size, how, [&](const uint8_t* piece, size_t length) { gunzip.writeAll(piece, int32_t(length)); });
    gunzip.finish();
    return out.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 20))
        return 0;
    const fuzz::Outcome whole = fuzz::attempt([&] { return inflated(data, size, fuzz::Cut::Whole); });
    for (fuzz::Cut how : {fuzz::Cut::Bytes, fuzz::Cut::Mixed})
        fuzz::expectSame(whole, fuzz::attempt([&] { return inflated(data, size, how); }), fuzz::cutName(how));

    const fuzz::Outcome fromWell = fuzz::attempt([&] {
        fuzz::PiecesWell source(data, size, fuzz::Cut::Mixed);
        GunzipWell gunzip(source);
        DigestSink out;
        gunzip.writeTo(out, nullptr);
        return out.text();
    });
    if (fromWell.read != whole.read || (whole.read && fromWell.text != whole.text))
        fuzz::fault("GunzipWell differs from GunzipSink", fuzz::describe(whole) + "\n" + fuzz::describe(fromWell));
    return 0;
}
