#pragma once
// Little-endian reading inside a bounded span of bytes, for every file reader
// of the platform layer (bitmaps, icons, metafiles). Every read checks the
// bounds first; reading past the end throws HorsLimites, which each reader
// turns into its own error, or catches to skip a damaged metafile record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

struct HorsLimites {};

class LecteurOctets {
public:
    explicit LecteurOctets(std::span<const uint8_t> octets) : octets_(octets) {}

    size_t taille() const { return octets_.size(); }
    size_t position() const { return position_; }
    size_t reste() const { return octets_.size() - position_; }
    void aller(size_t position)
    {
        if (position > octets_.size())
            throw HorsLimites{};
        position_ = position;
    }
    void sauter(size_t n) { prendre(n); }

    uint8_t u8() { return octets_[prendre(1)]; }
    uint16_t u16()
    {
        const size_t p = prendre(2);
        return uint16_t(octets_[p] | (octets_[p + 1] << 8));
    }
    int16_t i16() { return int16_t(u16()); }
    uint32_t u32()
    {
        const size_t p = prendre(4);
        return uint32_t(octets_[p]) | (uint32_t(octets_[p + 1]) << 8) | (uint32_t(octets_[p + 2]) << 16)
               | (uint32_t(octets_[p + 3]) << 24);
    }
    int32_t i32() { return int32_t(u32()); }
    // A number stored most significant byte first, as PNG stores them.
    uint32_t u32GrosBoutiste()
    {
        const size_t p = prendre(4);
        return (uint32_t(octets_[p]) << 24) | (uint32_t(octets_[p + 1]) << 16) | (uint32_t(octets_[p + 2]) << 8)
               | uint32_t(octets_[p + 3]);
    }
    float f32()
    {
        const uint32_t v = u32();
        float f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
    // The next n bytes, after the bounds check.
    std::span<const uint8_t> octets(size_t n) { return octets_.subspan(prendre(n), n); }

private:
    // Checks that n bytes remain, moves past them and returns where they start.
    size_t prendre(size_t n)
    {
        if (n > reste())
            throw HorsLimites{};
        const size_t debut = position_;
        position_ += n;
        return debut;
    }

    std::span<const uint8_t> octets_;
    size_t position_ = 0;
};
