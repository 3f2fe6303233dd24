#pragma once
// A port: what a lower folder needs of a higher one at run time, as an abstract interface. The
// lower folder declares the interface, its null implementation (the documented defaults) and one
// `Port<I>` object in its own .cpp; the higher folder implements the interface and the game's
// start-up registration installs it once. Until then every call reaches the null implementation
// and the first one is logged, naming the port. Every port adds itself to `PortRegistry` when the
// program starts, so a test can start the game and name each port still on its null
// implementation, with no hand-kept list.
//
//     // game/engine/HudPort.h
//     class HudPort { public: virtual ~HudPort() = default; virtual void AddScore(int) = 0; };
//     HudPort& Hud();                 // the installed one, or the null one
//     Port<HudPort>& HudPortSlot();   // install / uninstall / override in tests
//
//     // game/engine/HudPort.cpp
//     namespace { class NullHud final : public HudPort { void AddScore(int) override {} }; }
//     PELLORA_PORT(HudPort, NullHud)   // defines HudPortSlot() and registers "HudPort"
//     HudPort& Hud() { return HudPortSlot().Get(); }
#include <string>
#include <vector>

namespace Pellora {

class PortBase {
public:
    explicit PortBase(const char* name);
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;

    const char* Name() const { return name_; }
    virtual bool IsInstalled() const = 0;

protected:
    // Logs the first use of the null implementation (once per port and process).
    void ReportNullUse();

private:
    const char* name_;
    bool reported_ = false;
};

// Every port of the program.
class PortRegistry {
public:
    static const std::vector<PortBase*>& All();
    // The names of the ports still on their null implementation, sorted.
    static std::vector<std::string> Uninstalled();

private:
    friend class PortBase;
    static std::vector<PortBase*>& Mutable();
};

template <class Interface>
class Port final : public PortBase {
public:
    Port(const char* name, Interface& null) : PortBase(name), null_(null) {}

    Interface& Get() {
        if (installed_) return *installed_;
        ReportNullUse();
        return null_;
    }
    // Installing replaces whatever was installed; the previous one is returned so a test can put
    // it back.
    Interface* Install(Interface& impl) {
        Interface* previous = installed_;
        installed_ = &impl;
        return previous;
    }
    // Takes `impl` out only when it is the one installed (a late uninstall of an old instance
    // must not remove its successor).
    void Uninstall(Interface& impl) {
        if (installed_ == &impl) installed_ = nullptr;
    }
    void Restore(Interface* previous) { installed_ = previous; }
    bool IsInstalled() const override { return installed_ != nullptr; }

private:
    Interface& null_;
    Interface* installed_ = nullptr;
};

// Installs `impl` for the scope of a test and puts back what was there before.
template <class Interface>
class PortOverride {
public:
    PortOverride(Port<Interface>& port, Interface& impl) : port_(port), previous_(port.Install(impl)) {}
    ~PortOverride() { port_.Restore(previous_); }
    PortOverride(const PortOverride&) = delete;
    PortOverride& operator=(const PortOverride&) = delete;

private:
    Port<Interface>& port_;
    Interface* previous_;
};

}  // namespace Pellora

// In the port's .cpp, at namespace Pellora scope: defines `Port<Interface>& InterfaceSlot()` and
// registers the port under the interface's name when the program starts.
#define PELLORA_PORT(Interface, NullImpl)                                              \
    Port<Interface>& Interface##Slot() {                                               \
        static NullImpl null;                                                          \
        static Port<Interface> port(#Interface, null);                                 \
        return port;                                                                   \
    }                                                                                  \
    namespace {                                                                        \
    [[maybe_unused]] const bool Interface##Registered = (Interface##Slot(), true);     \
    }
