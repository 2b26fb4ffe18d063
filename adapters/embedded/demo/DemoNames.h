/*
 * Fixed word pools and catalogue tables that the demo generators draw from through DemoRandom.
 * They yield names, addresses, firm titles, brands, vehicles and product families. Nothing here
 * holds state. The generators index and pick from these arrays, so the array sizes set how many
 * distinct values can come out. Some entries must agree with tables in other files: every city in
 * kPlaces has a region row in DemoParties, and brand names reappear in the marketing adverts.
 */
#pragma once

// Word pools for the demo data: Turkish people, places and firms, and the catalogue of an
// automotive spare-parts distributor. Texts are UTF-8.
namespace embedded::demo::names {

// Forty first names are paired with the thirty surnames by personName, which gives 1,200 possible
// full names; repeats are possible.
inline constexpr const char* kFirstNames[] = {
    "Ahmet",  "Mehmet", "Mustafa", "Ali",    "Hüseyin",  "Hasan",    "İbrahim", "İsmail", "Osman", "Yusuf",
    "Murat",  "Ömer",   "Ramazan", "Halil",  "Süleyman", "Abdullah", "Mahmut",  "Recep",  "Salih", "Kemal",
    "Fatma",  "Ayşe",   "Emine",   "Hatice", "Zeynep",   "Elif",     "Meryem",  "Şerife", "Zehra", "Sultan",
    "Gülşen", "Özlem",  "Çağlar",  "Doğan",  "Erdoğan",  "Gökhan",   "Şükrü",   "Tuğba",  "Ümit",  "Işıl"};

inline constexpr const char* kSurnames[] = {
    "Yılmaz", "Kaya",    "Demir", "Şahin", "Çelik", "Yıldız", "Yıldırım", "Öztürk", "Aydın",   "Özdemir",
    "Arslan", "Doğan",   "Kılıç", "Aslan", "Çetin", "Kara",   "Koç",      "Kurt",   "Özkan",   "Şimşek",
    "Polat",  "Korkmaz", "Erdem", "Güneş", "Akgül", "Uçar",   "Bulut",    "Tekin",  "Karataş", "Işık"};

// phoneArea is the area code without its leading zero. phone() adds the 0, so "232" becomes "0232
// …".
struct Place {
    const char* city;
    const char* district;
    const char* phoneArea;
};

// Twenty-four places in eighteen cities. The city is stored as IL and also as BOLGE_KODU, and
// regions() maps each of these eighteen cities to a region. A new city added here needs a matching
// row there, or its customers have no region.
inline constexpr Place kPlaces[] = {
    {"İSTANBUL", "İkitelli", "212"},    {"İSTANBUL", "Kartal", "216"},    {"İSTANBUL", "Bayrampaşa", "212"},
    {"ANKARA", "Ostim", "312"},         {"ANKARA", "Siteler", "312"},     {"İZMİR", "Bornova", "232"},
    {"İZMİR", "Karabağlar", "232"},     {"BURSA", "Nilüfer", "224"},      {"BURSA", "Osmangazi", "224"},
    {"KONYA", "Karatay", "332"},        {"KONYA", "Selçuklu", "332"},     {"ADANA", "Seyhan", "322"},
    {"GAZİANTEP", "Şehitkamil", "342"}, {"KAYSERİ", "Melikgazi", "352"},  {"ESKİŞEHİR", "Tepebaşı", "222"},
    {"SAMSUN", "İlkadım", "362"},       {"TRABZON", "Ortahisar", "462"},  {"DİYARBAKIR", "Bağlar", "412"},
    {"ANTALYA", "Kepez", "242"},        {"MERSİN", "Akdeniz", "324"},     {"KOCAELİ", "İzmit", "262"},
    {"ŞANLIURFA", "Eyyübiye", "414"},   {"MALATYA", "Battalgazi", "422"}, {"ERZURUM", "Yakutiye", "442"}};

// Each street ends in "No:" because customers() appends a house number directly after it.
inline constexpr const char* kStreets[] = {
    "Sanayi Sitesi 3. Blok No:",    "Oto Sanayi Sitesi 12. Sokak No:",
    "Atatürk Caddesi No:",          "Cumhuriyet Mahallesi Çınar Sokak No:",
    "Yedek Parçacılar Çarşısı No:", "Küçük Sanayi Sitesi A Blok No:",
    "İstiklal Caddesi No:",         "Organize Sanayi Bölgesi 5. Cadde No:"};

// firmName joins one prefix, one word and one suffix with spaces, for 20 × 12 × 5 = 1,200 possible
// titles, so two customers can share a name.
inline constexpr const char* kFirmWords[] = {"OTO",        "OTOMOTİV",        "YEDEK PARÇA",  "RULMAN",
                                             "OTO SANAYİ", "MOTORLU ARAÇLAR", "OTO ELEKTRİK", "FİLTRE",
                                             "KARDEŞLER",  "OTO YEDEK",       "TİCARET",      "OTO AKSESUAR"};

inline constexpr const char* kFirmPrefixes[] = {
    "ÖZ",    "YENİ",   "AKDENİZ", "KARADENİZ", "ANADOLU", "EGE",    "MARMARA", "DOĞU",  "GÜNEY", "BAŞKENT",
    "ŞAHİN", "YILDIZ", "ÇAĞDAŞ",  "GÜVEN",     "ERDEM",   "TEKNİK", "UMUT",    "ÇINAR", "KALE",  "İNCİ"};

inline constexpr const char* kFirmSuffixes[] = {"LTD. ŞTİ.", "TİC. LTD. ŞTİ.", "SAN. VE TİC. A.Ş.",
                                                "SAN. TİC. LTD. ŞTİ.", "A.Ş."};

// Suppliers whose products the distributor sells (TB_STOKSABIT's brand / "Tedarikçi").
inline constexpr const char* kBrands[] = {"ROTAŞ",   "NOVAFİL",  "TEKROL",  "KARDELEN", "ASYAPART", "DEMSA",
                                          "FRENTEK", "KAYIŞSAN", "ÖZROL",   "VOLTA",    "ATLAS",    "EMRE",
                                          "SERVO",   "LİNKA",    "POLARİS", "MERİT"};

// models has a fixed length of six, and every make fills all six slots, so any index from 0 to 5
// is valid.
struct VehicleMake {
    const char* make;
    const char* models[6];
};

// Ten makes, giving sixty make–model pairs.
inline constexpr VehicleMake kVehicles[] = {
    {"FIAT", {"DOBLO", "LINEA", "EGEA", "PALIO", "FIORINO", "DUCATO"}},
    {"RENAULT", {"CLIO", "MEGANE", "FLUENCE", "KANGOO", "SYMBOL", "MASTER"}},
    {"FORD", {"FOCUS", "FIESTA", "TRANSIT", "CONNECT", "COURIER", "MONDEO"}},
    {"TOYOTA", {"COROLLA", "YARIS", "AURIS", "HILUX", "C-HR", "RAV4"}},
    {"VOLKSWAGEN", {"PASSAT", "GOLF", "POLO", "CADDY", "TRANSPORTER", "JETTA"}},
    {"HYUNDAI", {"ACCENT", "I20", "I30", "TUCSON", "H100", "GETZ"}},
    {"OPEL", {"ASTRA", "CORSA", "VECTRA", "INSIGNIA", "COMBO", "MERIVA"}},
    {"PEUGEOT", {"301", "308", "PARTNER", "BOXER", "2008", "3008"}},
    {"DACIA", {"DUSTER", "SANDERO", "LOGAN", "LODGY", "DOKKER", "JOGGER"}},
    {"MERCEDES", {"SPRINTER", "VITO", "C 180", "E 200", "ATEGO", "ACTROS"}}};

// One product family: three-level category path, name pattern, unit and price range (TL).
struct Family {
    const char* mainCode;  // level 1 code, e.g. "01"
    const char* mainName;
    const char* subCode;  // level 2 code, e.g. "0101"
    const char* subName;
    const char* groupName;    // level 3 description
    const char* namePattern;  // product name before the vehicle
    const char* unit;
    int minOrder;    // br1_payda
    int packSize;    // br2_payda
    double priceLo;  // list price range in the product's currency
    double priceHi;
};

// Twenty-eight families. Rows that share a subCode repeat the same main and sub names, so the
// category levels stay consistent. minOrder is also what activity() multiplies by 1–5 for a
// follow-up quantity.
inline constexpr Family kFamilies[] = {
    {"01", "RULMANLAR", "0101", "TEKER RULMANLARI", "ÖN TEKER", "ÖN TEKER RULMANI", "ADET", 1, 20, 8, 60},
    {"01", "RULMANLAR", "0101", "TEKER RULMANLARI", "ARKA TEKER", "ARKA TEKER RULMANI", "ADET", 1, 20, 8, 55},
    {"01", "RULMANLAR", "0102", "BİLYALI RULMANLAR", "SABİT BİLYALI", "SABİT BİLYALI RULMAN", "ADET", 2, 50,
     2, 25},
    {"01", "RULMANLAR", "0103", "KONİK MAKARALI", "KONİK", "KONİK MAKARALI RULMAN", "ADET", 1, 40, 6, 45},
    {"02", "FİLTRELER", "0201", "MOTOR FİLTRELERİ", "YAĞ", "YAĞ FİLTRESİ", "ADET", 1, 24, 3, 18},
    {"02", "FİLTRELER", "0201", "MOTOR FİLTRELERİ", "YAKIT", "YAKIT FİLTRESİ", "ADET", 1, 24, 4, 30},
    {"02", "FİLTRELER", "0202", "HAVA FİLTRELERİ", "HAVA", "HAVA FİLTRESİ", "ADET", 1, 20, 4, 28},
    {"02", "FİLTRELER", "0202", "HAVA FİLTRELERİ", "POLEN", "POLEN FİLTRESİ", "ADET", 1, 30, 3, 20},
    {"03", "KAYIŞ VE GERGİ", "0301", "KAYIŞLAR", "TRİGER", "TRİGER KAYIŞI", "ADET", 1, 10, 10, 70},
    {"03", "KAYIŞ VE GERGİ", "0301", "KAYIŞLAR", "KANALLI", "KANALLI KAYIŞ", "ADET", 1, 25, 4, 25},
    {"03", "KAYIŞ VE GERGİ", "0302", "GERGİ RULMANLARI", "GERGİ", "TRİGER GERGİ RULMANI", "ADET", 1, 20, 7,
     45},
    {"03", "KAYIŞ VE GERGİ", "0303", "TRİGER SETLERİ", "SET", "TRİGER SETİ", "SET", 1, 5, 40, 220},
    {"04", "FREN SİSTEMİ", "0401", "FREN BALATALARI", "ÖN BALATA", "ÖN FREN BALATASI", "TAKIM", 1, 10, 12,
     80},
    {"04", "FREN SİSTEMİ", "0401", "FREN BALATALARI", "ARKA BALATA", "ARKA FREN PABUCU", "TAKIM", 1, 10, 10,
     60},
    {"04", "FREN SİSTEMİ", "0402", "FREN DİSKLERİ", "DİSK", "FREN DİSKİ", "ADET", 2, 10, 20, 120},
    {"04", "FREN SİSTEMİ", "0403", "FREN HİDROLİĞİ", "MERKEZ", "FREN ANA MERKEZİ", "ADET", 1, 6, 25, 140},
    {"05", "SÜSPANSİYON", "0501", "AMORTİSÖRLER", "ÖN AMORTİSÖR", "ÖN AMORTİSÖR", "ADET", 1, 4, 30, 180},
    {"05", "SÜSPANSİYON", "0502", "ROT VE ROTİLLER", "ROTİL", "ROTİL", "ADET", 1, 20, 6, 40},
    {"05", "SÜSPANSİYON", "0502", "ROT VE ROTİLLER", "ROT BAŞI", "ROT BAŞI", "ADET", 1, 20, 6, 35},
    {"05", "SÜSPANSİYON", "0503", "SALINCAKLAR", "SALINCAK", "ALT SALINCAK", "ADET", 1, 6, 20, 110},
    {"06", "MOTOR PARÇALARI", "0601", "CONTALAR", "CONTA", "SİLİNDİR KAPAK CONTASI", "ADET", 1, 20, 5, 45},
    {"06", "MOTOR PARÇALARI", "0602", "SU POMPALARI", "POMPA", "DEVİRDAİM SU POMPASI", "ADET", 1, 8, 18, 95},
    {"06", "MOTOR PARÇALARI", "0603", "MOTOR TAKOZLARI", "TAKOZ", "MOTOR TAKOZU", "ADET", 1, 12, 8, 50},
    {"07", "ELEKTRİK", "0701", "ATEŞLEME", "BUJİ", "BUJİ", "ADET", 4, 100, 2, 12},
    {"07", "ELEKTRİK", "0702", "ŞARJ VE MARŞ", "ALTERNATÖR", "ALTERNATÖR", "ADET", 1, 2, 80, 350},
    {"07", "ELEKTRİK", "0703", "SENSÖRLER", "SENSÖR", "ABS SENSÖRÜ", "ADET", 1, 20, 9, 60},
    {"08", "DEBRİYAJ", "0801", "DEBRİYAJ SETLERİ", "SET", "DEBRİYAJ SETİ", "SET", 1, 4, 60, 320},
    {"08", "DEBRİYAJ", "0802", "DEBRİYAJ RULMANLARI", "BASKI", "DEBRİYAJ BASKI RULMANI", "ADET", 1, 20, 9,
     55}};

// Stock state codes and how often each occurs in the demo catalogue (weights sum to 100).
struct StockState {
    // weight is a share out of 100 used when a product's state is drawn.
    const char* code;
    int weight;
};

// The weights add up to 52 + 12 + 8 + 5 + 4 + 7 + 12 = 100. About half the catalogue draws "1VAR",
// and "2KRT" and "5YOK" each come out about one time in eight.
inline constexpr StockState kStockStates[] = {{"1VAR", 52}, {"2KRT", 12}, {"3YOL", 8}, {"3ARA", 5},
                                              {"3MAL", 4},  {"4SU", 7},   {"5YOK", 12}};

}  // namespace embedded::demo::names
