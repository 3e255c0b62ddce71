#pragma once
// The database components in one include: connection, query, the quoting of connection
// string values, and the data layer's exception.

#include "ADOConnection.h"
#include "ADOQuery.h"
#include "ConnectionString.h"
#include "DatabaseError.h"
