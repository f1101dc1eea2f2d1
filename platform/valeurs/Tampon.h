#pragma once
// A byte vector whose growth leaves the new bytes as they are instead of
// zeroing them. Pictures and files are written whole right after they are
// sized, and zeroing first would touch every page of a large picture twice.
#include <cstdint>
#include <memory>
#include <vector>

template <class T>
struct AllocateurBrut : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = AllocateurBrut<U>;
    };
    AllocateurBrut() = default;
    template <class U>
    AllocateurBrut(const AllocateurBrut<U> &) noexcept
    {}
    // Default-initialisation: nothing for bytes.
    template <class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
};

using Octets = std::vector<uint8_t, AllocateurBrut<uint8_t>>;
