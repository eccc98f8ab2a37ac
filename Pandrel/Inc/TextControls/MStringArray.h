// MString and MStringArray: the line store of the multi-line edit. A store is a doubly linked
// list of data lines with a cached position (the last line reached by index), so that walks over
// neighbouring lines are short. The store's own MString part is a sentinel: indexing at or beyond
// the line count yields it, and its text stays empty.
#pragma once

#include "Binding/Package.h"
#include "CoreTypes.h"
#include "String.h"

class PANDREL_API MString
{
public:
    MString() = default;
    virtual ~MString();
    MString(const MString&) = delete;
    MString& operator=(const MString&) = delete;

    // The length without the terminator.
    INT StrLen() const { return m_Str.Len(); }

    FString m_Str;
    MString* m_pPrev = nullptr;
    MString* m_pNext = nullptr;
};

class PANDREL_API MStringArray : public MString
{
public:
    // Holds one empty line.
    MStringArray();
    ~MStringArray() override;

    // The line at the index (the first line for a negative index, the empty sentinel at or
    // beyond the count); the cached position moves there unless the sentinel is returned.
    MString* operator()(INT Index);
    // One step of the cached position; null (and no move) at either end.
    MString* Prev();
    MString* Next();
    // Inserts an empty line before the line at Index (0 to the count), or appends for -1; 0 for
    // any other index.
    INT Add(INT Index);
    // Removes the line at the index; an index outside the lines is ignored.
    void Delete(INT Index);
    // Leaves the store without any line; callers add the line they need.
    void DeleteAll();
    INT GetStrNum() const { return m_iNum; }
    // The characters of all lines, line ends included.
    INT GetTotalDataSize();
    INT GetCurrentIndex() const { return m_iCurrent; }
    const MString* GetCurrent() const { return m_pCurrent; }

private:
    // The line at the index, walked from the cached position or the nearer end.
    MString* Seek(INT Index);
    // The same line, leaving the cached position where it was.
    MString* PeekAt(INT Index);

    INT m_iNum = 0;
    MString* m_pHead = nullptr;
    MString* m_pCurrent = nullptr;
    MString* m_pTail = nullptr;
    INT m_iCurrent = 0;
};
