// GFxParamObject: the parameters of a UI event for Flash movies, built without a movie: named,
// typed members in the order they were added (names need not be unique) and nested parameter
// objects (the elements of a list event). It is copied and queued freely (copies share their
// members) and becomes a Flash object of the target movie with SetData: the members, and an
// "Elements" array of objects when there are elements.
#pragma once

#include "Core.h"
#include "GFxMovie.h"
#include "GFxValue.h"
#include "Binding/Package.h"

#include <memory>
#include <string>

class NCParam;

// One member: its narrow name and its value as a Flash value.
class PANDREL_API IGFxParam
{
public:
    virtual ~IGFxParam() = default;
    virtual const char* GetName() const = 0;
    // The member as an unmanaged Flash value.
    virtual void GetValue(Scaleform::GFx::Value& Out) const = 0;
};

// A member holding a boolean, a signed or unsigned 32-bit integer, a number or a text.
template <typename T>
class GFxParam : public IGFxParam
{
public:
    GFxParam(const char* InName, const T& InValue) : Name(InName ? InName : ""), Stored(InValue) {}
    const char* GetName() const override { return Name.c_str(); }
    void GetValue(Scaleform::GFx::Value& Out) const override;

private:
    std::string Name;
    T Stored;
};

class PANDREL_API GFxParamObject
{
public:
    DECLARE_GMALLOC_NEW

    void AddMember(const char* Name, bool Value);
    void AddMember(const char* Name, INT Value);
    // An unsigned member is always named "colorValue": the stored events pass colours this way.
    void AddMember(const char* Name, DWORD Value);
    // 64-bit integers travel as numbers (above 2^53 they lose precision).
    void AddMember(const char* Name, SQWORD Value);
    void AddMember(const char* Name, FLOAT Value);
    void AddMember(const char* Name, DOUBLE Value);
    void AddMember(const char* Name, const TCHAR* Value);
    void AddMember(const char* Name, const FString& Value) { AddMember(Name, *Value); }
    void AddElement(const GFxParamObject& Element) { m_Elements.AddItem(Element); }

    // One member per key of the event text: a value of only digits, points and blanks (or an
    // empty one) is read as a 64-bit integer, so "1.5" gives 1; anything else, "-2" too, is text.
    void ConvertFrom(const NCParam* Param);
    // Out becomes a new object of the movie holding the members, and, when there are elements, an
    // "Elements" array with one object per element. Nothing without a movie.
    void SetData(Scaleform::GFx::Value* Out, Scaleform::GFx::Movie* Movie) const;
    // "void" when empty; else "name=value" for each member joined by ",", then "Elements(N)".
    FString ToString() const;

    INT NumMembers() const { return m_Members.Num(); }
    INT NumElements() const { return m_Elements.Num(); }
    const IGFxParam& GetMember(INT Index) const { return *m_Members[Index]; }
    const GFxParamObject& GetElement(INT Index) const { return m_Elements[Index]; }

private:
    template <typename T>
    void Append(const char* Name, const T& Value)
    {
        m_Members.AddItem(std::make_shared<GFxParam<T>>(Name, Value));
    }

    TArray<std::shared_ptr<IGFxParam>> m_Members;
    TArray<GFxParamObject> m_Elements;
};
