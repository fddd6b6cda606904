#include "memory_block.h"

#include <utility>

MemoryBlock MemoryBlock::Allocate(std::size_t size) {
    if (size == 0) return {};
    return Adopt(static_cast<std::uint8_t*>(std::calloc(size, 1)), size);
}

MemoryBlock MemoryBlock::Adopt(std::uint8_t* bytes, std::size_t size) {
    MemoryBlock block;
    if (bytes == nullptr) return block;
    block.m_bytes.reset(bytes);
    block.m_size = size;
    return block;
}

std::uint8_t* MemoryBlock::Release() {
    m_size = 0;
    return m_bytes.release();
}

MemoryBlock::MemoryBlock(MemoryBlock&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_size(std::exchange(other.m_size, 0)) {}

MemoryBlock& MemoryBlock::operator=(MemoryBlock&& other) noexcept {
    m_bytes = std::move(other.m_bytes);
    m_size = std::exchange(other.m_size, 0);
    return *this;
}
