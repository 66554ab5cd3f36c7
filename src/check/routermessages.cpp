/*
 * Maps a finished route status to a panel message, and each message to its text. Tr is given the
 * German, English and French versions, in that order.
 */
#include "check/routermessages.h"

#include "model/language.h"

namespace lumvek {

RouterMessage MessageFor(RouteStatus status) {
  switch (status) {
    case RouteStatus::Routed: return RouterMessage::Routed;
    case RouteStatus::GridTooFine: return RouterMessage::GridTooFine;
    case RouteStatus::NotFound:
    case RouteStatus::Cancelled: return RouterMessage::NotFound;
  }
  // A value outside the listed cases falls back to NotFound.
  return RouterMessage::NotFound;
}

std::string RouterMessageText(RouterMessage message) {
  switch (message) {
    case RouterMessage::Ready: return Tr({"Bereit", "Ready", "Prêt"});
    case RouterMessage::Analysing: return Tr({"Analyse...", "Analysing...", "Analyse..."});
    case RouterMessage::GridTooFine: return Tr({"Raster zu fein", "Grid too fine", "Grille trop fin"});
    case RouterMessage::NotFound: return Tr({"Nicht gefunden", "Not found", "Non trouvé"});
    case RouterMessage::Routed: return Tr({"Routing OK", "Routing OK", "Routage OK"});
    case RouterMessage::Unrouted: return Tr({"Routing entfernt", "Routing removed", "Routage annulé"});
  }
  // A value outside the listed cases gives an empty text.
  return {};
}

}  // namespace lumvek
