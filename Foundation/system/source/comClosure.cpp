#include "system/comClosure.h"

#include "system/comThread.h"

namespace com {

void callInGuiThread(const Closure<>& closure)
{
    if (closure.isEmpty())
        return;
    if (Thread::isMainThread()) {
        closure.call();
        return;
    }
    auto* parameter = new Closure<>::Parameter(closure.pointer());
    try {
        CallGui::callRetained(parameter);
    } catch (...) {
        parameter->release();
        throw;
    }
    parameter->release();
}

}  // namespace com
