// Who made the games: the texts the About windows, the catalog and the opening
// screen share. The maker is fictional, and so are its addresses.
#pragma once

#include <string>

namespace about {

std::string makerName();
// One line of ownership, ending the programs' descriptions.
std::string ownershipNotice();
// The maker's line in the blackjack opening screen's caption cycle.
std::string captionNotice();
// The "Company" text: name, address, telephones, online addresses (CR LF lines).
std::string companyText();
// The "Internet" text: an invitation and the site on a line of its own.
std::string internetText();

} // namespace about
