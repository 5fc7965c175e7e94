/*
 * Copies the variable's value into text_ and lets tokens_ split that copy as it is iterated.
 */
#include "util/env_list.h"

#include "util/environment.h"

CEnvList::CEnvList(const char* name)
    : text_(name ? getEnv(name) : std::string()),
      tokens_(text_, boost::char_delimiters_separator<char>(false, "", ";")) {}
