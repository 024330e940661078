// Competition ids, country codes of the competitions and the special values of a competition reference.
#pragma once
#include <cstdint>

// Competition ids. 1000..1026 league divisions, 3000..3010 national cups, 4000..4004 super cups,
// 5000..5004 continental club cups, 6001/6004/6005 world competitions, 7000 the season awards,
// 8000..8012 pre-season and summer tournaments. A value below 1000 where a competition is expected
// is a position in the competition list.
namespace IdComp {
constexpr int32_t kPrimerId = 1000;  // values below are list positions

// Spain
constexpr int32_t kLiga1 = 1000;
constexpr int32_t kLiga2 = 1001;
constexpr int32_t kLiga2B = 1002;
constexpr int32_t kLiga3A = 1026;
// England
constexpr int32_t kPremierLeague = 1003;
constexpr int32_t kFirstDivision = 1004;
constexpr int32_t kSecondDivision = 1005;
constexpr int32_t kThirdDivision = 1006;
// Italy
constexpr int32_t kSerieA = 1007;
constexpr int32_t kSerieB = 1008;
constexpr int32_t kSerieC1 = 1009;
// France
constexpr int32_t kFrance1 = 1010;
constexpr int32_t kFrance2 = 1011;
// Germany
constexpr int32_t kBundes1 = 1012;
constexpr int32_t kBundes2 = 1013;
constexpr int32_t kBundes3A = 1016;
constexpr int32_t kBundes3B = 1017;
// Argentina
constexpr int32_t kLigaArgentina = 1014;
constexpr int32_t kLigaArgentinaB = 1015;
// Portugal, Scotland, the Netherlands, Belgium
constexpr int32_t kPortugal1 = 1018;
constexpr int32_t kPortugal2 = 1019;
constexpr int32_t kEscocia1 = 1020;
constexpr int32_t kEscocia2 = 1021;
constexpr int32_t kHolanda1 = 1022;
constexpr int32_t kHolanda2 = 1023;
constexpr int32_t kBelgica1 = 1024;
constexpr int32_t kBelgica2 = 1025;

// National cups
constexpr int32_t kCopaRey = 3000;
constexpr int32_t kCopaInglesa = 3001;
constexpr int32_t kCopaLigaInglesa = 3002;
constexpr int32_t kCoppaItalia = 3003;
constexpr int32_t kCopaFrancia = 3004;
constexpr int32_t kCopaAlemania = 3005;
constexpr int32_t kAscensoArgentina = 3006;
constexpr int32_t kCopaPortugal = 3007;
constexpr int32_t kCopaEscocia = 3008;
constexpr int32_t kCopaHolanda = 3009;
constexpr int32_t kCopaBelgica = 3010;

// Super cups
constexpr int32_t kSupercopaEspana = 4000;
constexpr int32_t kSupercopaInglesa = 4001;
constexpr int32_t kSupercopaItalia = 4002;
constexpr int32_t kSupercopaFrancia = 4003;
constexpr int32_t kSupercopaAlemania = 4004;

// Continental club cups
constexpr int32_t kCopaUEFA = 5000;
constexpr int32_t kCopaIntertoto = 5001;
constexpr int32_t kCopaEuropa = 5002;  // the champions' cup
constexpr int32_t kSupercopaEuropa = 5003;
constexpr int32_t kCopaLibertadores = 5004;

// World competitions, awards, pre-season and summer tournaments
constexpr int32_t kIntercontinental = 6001;
constexpr int32_t kSimuMundiLiga = 6004;
constexpr int32_t kSimuMundiRondas = 6005;
constexpr int32_t kPremios = 7000;
constexpr int32_t kPretemporada = 8000;
constexpr int32_t kTrofeoTorvel = 8001;
constexpr int32_t kTrofeoSolvante = 8002;
constexpr int32_t kTrofeoNaranja = 8003;
constexpr int32_t kTrofeoMorvela = 8004;
constexpr int32_t kTrofeoValderno = 8005;
constexpr int32_t kTrofeoSalineros = 8006;
constexpr int32_t kTrofeoPalma = 8007;
constexpr int32_t kTrofeoLinea = 8008;
constexpr int32_t kTrofeoBarcelona = 8009;
constexpr int32_t kTrofeoVigo = 8010;
constexpr int32_t kTrofeoVillaMadrid = 8011;
constexpr int32_t kTrofeoGijon = 8012;

// Special values of a competition reference (CIdCompeticion); all above 1000, so none names a
// competition.
constexpr int32_t kPasadoElFinal = 0xFFFD;   // a position past the end of the list
constexpr int32_t kAntesDelInicio = 0xFFFE;  // a negative position
constexpr int32_t kNinguna = 0xFFFF;         // no competition
}  // namespace IdComp

// Country codes of the competitions.
namespace PaisComp {
constexpr int kAlemania = 2;
constexpr int kArgentina = 3;
constexpr int kBelgica = 12;
constexpr int kEscocia = 19;
constexpr int kEspana = 22;
constexpr int kFrancia = 24;
constexpr int kHolanda = 27;
constexpr int kInglaterra = 30;
constexpr int kItalia = 36;
constexpr int kPortugal = 47;
}  // namespace PaisComp
