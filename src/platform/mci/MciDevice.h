#pragma once
// What an open media device does for the media interface: play (from where it stands or
// from a given point, up to an end, blocking or not), stop, and tell its position, length
// and mode. Video devices also draw into a window. Position 0 after the open; a device
// that played to its end stays there until it is played from an earlier point.

#include "platform/Geometry.h"
#include "platform/mci/MediaControl.h"

#include <optional>
#include <string>

namespace platform {

class MediaControl::Device {
public:
    virtual ~Device() = default;

    // from: nothing plays on from the current position; to: nothing plays to the end.
    virtual std::uint32_t play(std::optional<Millis> from, std::optional<Millis> to, bool wait) = 0;
    virtual void stop() = 0;
    virtual Millis position() = 0;
    virtual Millis length() const = 0;
    virtual bool playing() = 0;

    // Nothing detaches the device from its window.
    virtual std::uint32_t attachWindow(std::optional<int>) { return mcierr::Unsupported; }
    virtual std::uint32_t where(bool source, std::string&) {
        (void)source;
        return mcierr::Unsupported;
    }
    // Nothing puts the destination back to the clip's own size.
    virtual std::uint32_t putDestination(std::optional<Rect>) { return mcierr::Unsupported; }
};

} // namespace platform
