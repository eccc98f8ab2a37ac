// NCTextBuffer: a growable wide-text buffer that texts are put in front of (chat, list boxes and
// messenger windows build their texts from the end). Its block comes from the host allocator
// with the tag "new"; while it holds a block, the length is below the capacity and the text ends
// with a zero.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCTextBuffer
{
public:
    // Characters added to a full buffer at least, and the first block's capacity.
    static constexpr INT GrowStep = 256;

    NCTextBuffer() = default;
    explicit NCTextBuffer(const TCHAR* Text) { Prepend(Text); }
    ~NCTextBuffer() { Free(); }
    NCTextBuffer(const NCTextBuffer&) = delete;
    NCTextBuffer& operator=(const NCTextBuffer&) = delete;

    // Puts the text in front of the held text; its length, 0 for a null or empty text.
    INT Prepend(const TCHAR* Text);
    // Frees the block; the capacity stays, and the next Prepend starts a new block.
    void Free();
    // Null while the buffer is empty.
    const TCHAR* GetText() const { return m_nLength ? m_pText : nullptr; }
    INT GetLength() const { return m_nLength; }
    INT GetCapacity() const { return m_nCapacity; }

private:
    INT m_nCapacity = 0;
    TCHAR* m_pText = nullptr;
    INT m_nLength = 0;
};
