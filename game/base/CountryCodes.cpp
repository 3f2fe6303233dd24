/*
 * Turns a two-letter country code into its three-letter form by scanning one packed constant
 * string from the front. The lookup keeps no state and needs no set-up, and it reports failure as
 * an empty string, so callers choose their own fallback.
 */
#include "game/base/CountryCodes.h"

#include <cctype>

namespace Pellora {
namespace {
// Pairs "AA" -> "AAA" of ISO 3166-1, sorted by the two-letter code, five characters apiece.
constexpr std::string_view kCodes =
    "ADAND" "AEARE" "AFAFG" "AGATG" "AIAIA" "ALALB" "AMARM" "AOAGO" "AQATA" "ARARG" "ASASM" "ATAUT" "AUAUS"
    "AWABW" "AXALA" "AZAZE" "BABIH" "BBBRB" "BDBGD" "BEBEL" "BFBFA" "BGBGR" "BHBHR" "BIBDI" "BJBEN" "BLBLM"
    "BMBMU" "BNBRN" "BOBOL" "BQBES" "BRBRA" "BSBHS" "BTBTN" "BVBVT" "BWBWA" "BYBLR" "BZBLZ" "CACAN" "CCCCK"
    "CDCOD" "CFCAF" "CGCOG" "CHCHE" "CICIV" "CKCOK" "CLCHL" "CMCMR" "CNCHN" "COCOL" "CRCRI" "CUCUB" "CVCPV"
    "CWCUW" "CXCXR" "CYCYP" "CZCZE" "DEDEU" "DJDJI" "DKDNK" "DMDMA" "DODOM" "DZDZA" "ECECU" "EEEST" "EGEGY"
    "EHESH" "ERERI" "ESESP" "ETETH" "FIFIN" "FJFJI" "FKFLK" "FMFSM" "FOFRO" "FRFRA" "GAGAB" "GBGBR" "GDGRD"
    "GEGEO" "GFGUF" "GGGGY" "GHGHA" "GIGIB" "GLGRL" "GMGMB" "GNGIN" "GPGLP" "GQGNQ" "GRGRC" "GSSGS" "GTGTM"
    "GUGUM" "GWGNB" "GYGUY" "HKHKG" "HMHMD" "HNHND" "HRHRV" "HTHTI" "HUHUN" "IDIDN" "IEIRL" "ILISR" "IMIMN"
    "ININD" "IOIOT" "IQIRQ" "IRIRN" "ISISL" "ITITA" "JEJEY" "JMJAM" "JOJOR" "JPJPN" "KEKEN" "KGKGZ" "KHKHM"
    "KIKIR" "KMCOM" "KNKNA" "KPPRK" "KRKOR" "KWKWT" "KYCYM" "KZKAZ" "LALAO" "LBLBN" "LCLCA" "LILIE" "LKLKA"
    "LRLBR" "LSLSO" "LTLTU" "LULUX" "LVLVA" "LYLBY" "MAMAR" "MCMCO" "MDMDA" "MEMNE" "MFMAF" "MGMDG" "MHMHL"
    "MKMKD" "MLMLI" "MMMMR" "MNMNG" "MOMAC" "MPMNP" "MQMTQ" "MRMRT" "MSMSR" "MTMLT" "MUMUS" "MVMDV" "MWMWI"
    "MXMEX" "MYMYS" "MZMOZ" "NANAM" "NCNCL" "NENER" "NFNFK" "NGNGA" "NINIC" "NLNLD" "NONOR" "NPNPL" "NRNRU"
    "NUNIU" "NZNZL" "OMOMN" "PAPAN" "PEPER" "PFPYF" "PGPNG" "PHPHL" "PKPAK" "PLPOL" "PMSPM" "PNPCN" "PRPRI"
    "PSPSE" "PTPRT" "PWPLW" "PYPRY" "QAQAT" "REREU" "ROROU" "RSSRB" "RURUS" "RWRWA" "SASAU" "SBSLB" "SCSYC"
    "SDSDN" "SESWE" "SGSGP" "SHSHN" "SISVN" "SJSJM" "SKSVK" "SLSLE" "SMSMR" "SNSEN" "SOSOM" "SRSUR" "SSSSD"
    "STSTP" "SVSLV" "SXSXM" "SYSYR" "SZSWZ" "TCTCA" "TDTCD" "TFATF" "TGTGO" "THTHA" "TJTJK" "TKTKL" "TLTLS"
    "TMTKM" "TNTUN" "TOTON" "TRTUR" "TTTTO" "TVTUV" "TWTWN" "TZTZA" "UAUKR" "UGUGA" "UMUMI" "USUSA" "UYURY"
    "UZUZB" "VAVAT" "VCVCT" "VEVEN" "VGVGB" "VIVIR" "VNVNM" "VUVUT" "WFWLF" "WSWSM" "YEYEM" "YTMYT" "ZAZAF"
    "ZMZMB" "ZWZWE";
}  // namespace

std::string CountryThreeLetterCode(std::string_view twoLetter) {
    // Text of another length, the empty string included, gets the empty answer here, so the two
    // index reads below stay in range.
    if (twoLetter.size() != 2) return {};
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char holds for non-ASCII bytes on some platforms.
    char a = static_cast<char>(std::toupper(static_cast<unsigned char>(twoLetter[0])));
    char b = static_cast<char>(std::toupper(static_cast<unsigned char>(twoLetter[1])));
    // The step of five keeps the comparison on entry starts. "de" becomes 'D','E', meets "DEDEU"
    // and gives "DEU". "AN" occurs inside "ADAND" but starts no entry, so it gives "". An entry of
    // another length would shift all those after it.
    for (size_t i = 0; i + 5 <= kCodes.size(); i += 5)
        if (kCodes[i] == a && kCodes[i + 1] == b) return std::string(kCodes.substr(i + 2, 3));
    return {};
}

}  // namespace Pellora
