#pragma once

#include <QByteArray>

#include <functional>

#include <gmock/gmock.h>

/// What a Firebird client says first to a server on a loopback port that hears it out and hangs up: the login's part
/// of it is a list of tags, lengths and values, the wire encryption asked for among them. `connect` tries the port.
QByteArray firstPacketTo(const std::function<void(int port)>& connect);

/// Offers the SRP login method alone, so that no old-style password hash can be asked for, and asks for required wire
/// encryption (2).
MATCHER(OffersOnlySrpAndAsksForEncryption, "")
{
    return !arg.contains("Legacy_Auth") && arg.contains(QByteArray("\x0a\x03Srp", 5)) &&
           arg.contains(QByteArray("\x0b\x04\x02\x00\x00\x00", 6));
}
