// SPDX-License-Identifier: MIT
#include "form_accessible.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <oleacc.h>

namespace zodavavi {

namespace {

using CreateStdAccessibleObjectFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AccessibleObjectFromWindowFunction = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);

struct Oleacc {
    CreateStdAccessibleObjectFunction createStdAccessibleObject = nullptr;
    LresultFromObjectFunction lresultFromObject = nullptr;
    AccessibleObjectFromWindowFunction accessibleObjectFromWindow = nullptr;
    bool loaded() const { return createStdAccessibleObject && lresultFromObject && accessibleObjectFromWindow; }
};

const Oleacc& oleacc()
{
    static const Oleacc functions = [] {
        Oleacc found;
        if (const HMODULE module = LoadLibraryW(L"oleacc.dll")) {
            found.createStdAccessibleObject = reinterpret_cast<CreateStdAccessibleObjectFunction>(
                reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
            found.lresultFromObject = reinterpret_cast<LresultFromObjectFunction>(
                reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
            found.accessibleObjectFromWindow = reinterpret_cast<AccessibleObjectFromWindowFunction>(
                reinterpret_cast<void*>(GetProcAddress(module, "AccessibleObjectFromWindow")));
        }
        return found;
    }();
    return functions;
}

// The window behind an accessible object, or nullptr.
HWND windowOf(IUnknown* object)
{
    IOleWindow* window = nullptr;
    HWND hwnd = nullptr;
    if (object && SUCCEEDED(object->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&window)))) {
        window->GetWindow(&hwnd);
        window->Release();
    }
    return hwnd;
}

// The system's client object of the window, with the children that are offered
// to screen readers only. Everything else is the system's object's answer.
class ClientAccessible final : public IAccessible, public IEnumVARIANT {
public:
    ClientAccessible(IAccessible* standard, HWND window, std::vector<HWND> children)
        : m_standard(standard), m_window(window), m_children(std::move(children))
    {
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IEnumVARIANT))
            *object = static_cast<IEnumVARIANT*>(this);
        else
            return m_standard->QueryInterface(iid, object); // IOleWindow and the like: the system's
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return m_standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return m_standard->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        return m_standard->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
    }

    // IAccessible: the children are the offered child windows.
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        if (!count)
            return E_POINTER;
        *count = static_cast<LONG>(m_children.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (child.vt != VT_I4 || child.lVal < 1 || static_cast<std::size_t>(child.lVal) > m_children.size())
            return E_INVALIDARG;
        return oleacc().accessibleObjectFromWindow(m_children[static_cast<std::size_t>(child.lVal) - 1],
                                                   static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                                   reinterpret_cast<void**>(object));
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override
    {
        const HRESULT result = m_standard->accHitTest(x, y, child);
        if (SUCCEEDED(result) && child && child->vt == VT_DISPATCH && !offered(windowOf(child->pdispVal))) {
            // A frame under the point: the point is the window's own.
            if (child->pdispVal)
                child->pdispVal->Release();
            child->vt = VT_I4;
            child->lVal = CHILDID_SELF;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        const HRESULT result = m_standard->accNavigate(direction, start, end);
        if (SUCCEEDED(result) && end && end->vt == VT_DISPATCH && !offered(windowOf(end->pdispVal))) {
            if (end->pdispVal)
                end->pdispVal->Release();
            end->vt = VT_EMPTY;
            return S_FALSE;
        }
        return result;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return m_standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return m_standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return m_standard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return m_standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return m_standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_standard->put_accValue(child, value);
    }

    // IEnumVARIANT: the offered children's window objects, in z-order.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override
    {
        if (!items && count)
            return E_POINTER;
        ULONG done = 0;
        for (; done < count && m_position < m_children.size(); ++done, ++m_position) {
            IDispatch* object = nullptr;
            const HRESULT result = oleacc().accessibleObjectFromWindow(
                m_children[m_position], static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                reinterpret_cast<void**>(&object));
            if (FAILED(result)) {
                for (ULONG i = 0; i < done; ++i)
                    items[i].pdispVal->Release();
                if (fetched)
                    *fetched = 0;
                return result;
            }
            items[done].vt = VT_DISPATCH;
            items[done].pdispVal = object;
        }
        if (fetched)
            *fetched = done;
        return done == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        const std::size_t left = m_children.size() - m_position;
        m_position += std::min<std::size_t>(count, left);
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        m_position = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override
    {
        if (!copy)
            return E_POINTER;
        m_standard->AddRef();
        auto* clone = new ClientAccessible(m_standard, m_window, m_children);
        clone->m_position = m_position;
        *copy = clone;
        return S_OK;
    }

private:
    ~ClientAccessible() { m_standard->Release(); }

    bool offered(HWND hwnd) const
    {
        if (!hwnd || GetParent(hwnd) != m_window)
            return true; // not one of the window's children: nothing to leave out
        for (const HWND child : m_children) {
            if (child == hwnd)
                return true;
        }
        return false;
    }

    LONG m_references = 1;
    IAccessible* m_standard; // owned reference
    HWND m_window;
    std::vector<HWND> m_children;
    std::size_t m_position = 0;
};

} // namespace

LRESULT formAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam, std::function<bool(HWND)> offered)
{
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) || !oleacc().loaded())
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(oleacc().createStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (offered(child))
            children.push_back(child);
    }
    auto* object = new ClientAccessible(standard, window, std::move(children));
    const LRESULT result = oleacc().lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    object->Release();
    return result;
}

} // namespace zodavavi
