// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/accessible_name.h"

#include <oleacc.h>

namespace {

// The system's store of annotated accessibility properties; nullptr where
// the system has none, and the classes' own names stay.
IAccPropServices* PropertyServices()
{
    static IAccPropServices* const services = [] {
        IAccPropServices* made = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&made)))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return made;
    }();
    return services;
}

} // namespace

void SetAccessibleName(HWND window, const std::wstring& name)
{
    if (IAccPropServices* const services = PropertyServices())
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
}
