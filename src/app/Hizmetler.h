#pragma once

#include <typeindex>
#include <unordered_map>

namespace app {

// The services the subsystems offer each other on the session. A subsystem that does work for
// others implements an interface from one header of its own folder and offers itself under it
// while it is installed:
//
//     oturum.hizmetler().sun<IOrnekHizmet>(this);
//
// whoever needs that work asks for it when it is about to use it, never while installing, so the
// order in which the subsystems are installed does not matter:
//
//     if (auto* hizmet = oturum.hizmetler().hizmet<IOrnekHizmet>())
//         hizmet->calistir();
//
// An interface nobody offers answers nullptr; the caller hides or skips what needs it. The
// registry owns nothing: an offering subsystem lives as long as the session.
//
// One interface has one offer. The first one stands; offering the same interface again (or
// offering nothing) changes nothing and answers false.
class Hizmetler {
public:
    template <class I>
    bool sun(I* hizmet) {
        if (hizmet == nullptr)
            return false;
        return m_hizmetler.try_emplace(std::type_index(typeid(I)), static_cast<void*>(hizmet)).second;
    }

    template <class I>
    I* hizmet() const {
        const auto it = m_hizmetler.find(std::type_index(typeid(I)));
        return it == m_hizmetler.end() ? nullptr : static_cast<I*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> m_hizmetler;
};

}  // namespace app
