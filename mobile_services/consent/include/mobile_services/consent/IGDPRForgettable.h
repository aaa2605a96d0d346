#pragma once

namespace Tarvo::MobileToolkit {
/// Whatever can forget the player on request.
class IGDPRForgettable {
public:
	virtual ~IGDPRForgettable() = default;
	virtual void GDPRForgetUser() = 0;
};
} // namespace Tarvo::MobileToolkit
