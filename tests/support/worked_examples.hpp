#pragma once
// The SQL lines of the two worked requests, as the query builder must write them and the
// engine must run them.

#include <string>
#include <vector>

namespace qav94::testing {

// The Acre total and all its municipalities, rice and maize quantities, rice descending.
inline const std::vector<std::string> kWorkedExample1Lines = {
    "SELECT ",
    "UF,COD_ITEM,NOME_ITEM,QT504,QT621",
    "FROM ",
    "\"QAV941.DBF\"",
    "WHERE",
    "( COD_ITEM=120000 AND UF <> \" \") ",
    " OR ( COD_ITEM>120000 AND COD_ITEM < 130000 AND UF <> \" \" AND UF <> \" \") ",
    "order by ",
    "QT504",
    "desc ",
};

// The Acre total, every variable of pineapple, two criteria.
inline const std::vector<std::string> kWorkedExample2Lines = {
    "SELECT ", "UF,COD_ITEM,NOME_ITEM,AP701,AC701,QT701,PR701",
    "FROM ",   "\"QAV942.DBF\"",
    "WHERE",   "( (COD_ITEM=120000) AND (QT701 > 1000           AND AP701 >= 10             ))",
};

}  // namespace qav94::testing
