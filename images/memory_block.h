#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// One block of memory with a single owner: the packed bitmap that the JPEG loader
// fills and the bitmap takes over. Moving hands the block on; it is freed exactly
// once, by its last owner.
class MemoryBlock {
public:
    MemoryBlock() = default;

    // A zero-filled block of `size` bytes, or an empty block when the memory
    // cannot be had (or `size` is 0).
    static MemoryBlock Allocate(std::size_t size);

    // Takes over `bytes`, which must come from std::calloc or std::malloc and hold
    // `size` bytes. Null gives an empty block.
    static MemoryBlock Adopt(std::uint8_t* bytes, std::size_t size);

    // Gives the bytes up to the caller, who must std::free them; the block is empty
    // afterwards.
    std::uint8_t* Release();

    std::uint8_t* Data() { return m_bytes.get(); }
    const std::uint8_t* Data() const { return m_bytes.get(); }
    std::size_t Size() const { return m_size; }
    explicit operator bool() const { return m_bytes != nullptr; }

    MemoryBlock(MemoryBlock&& other) noexcept;
    MemoryBlock& operator=(MemoryBlock&& other) noexcept;
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;
    ~MemoryBlock() = default;

private:
    struct FreeBytes {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<std::uint8_t, FreeBytes> m_bytes;
    std::size_t m_size = 0;
};
