/*
 * Checks one recorded arrival against the protocol table: its operation must be known, each value
 * must have the type its parameter is listed with, and the set of parameters must equal the
 * operation's sends column. A failed ASSERT leaves only this helper, so the calling test runs on.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/records/JsonText.h"
#include "game/records/ProtocolTable.h"
#include "server/LocalServer.h"

namespace kestrom::server {

// Each request sends exactly its sends column, each parameter in the table's kind.
inline void ExpectSendsItsColumn(const Arrival& arrival) {
  const auto code = OperationCodeFromWire(arrival.operationCode);
  ASSERT_TRUE(code);
  const OperationSpec& spec = *FindOperation(*code);
  std::vector<ParameterCode> sent;
  for (const auto& [key, value] : arrival.parameters) {
    const auto parameter = ParameterCodeFromWire(key);
    ASSERT_TRUE(parameter);
    sent.push_back(*parameter);
    switch (FindParameter(*parameter)->value) {
      case ParameterValue::Int:
        EXPECT_TRUE(std::holds_alternative<std::int32_t>(value)) << NameOf(*parameter);
        break;
      case ParameterValue::Float:
        EXPECT_TRUE(std::holds_alternative<float>(value)) << NameOf(*parameter);
        break;
      case ParameterValue::String:
        EXPECT_TRUE(std::holds_alternative<std::string>(value)) << NameOf(*parameter);
        break;
      case ParameterValue::Json:
        // ASSERT rather than EXPECT, because std::get on the next line would throw for a value
        // that is not a string.
        ASSERT_TRUE(std::holds_alternative<std::string>(value)) << NameOf(*parameter);
        EXPECT_TRUE(ParseJsonText(std::get<std::string>(value), "sent")) << NameOf(*parameter);
        break;
      case ParameterValue::Unused:
        ADD_FAILURE() << NameOf(*parameter) << " is never sent";
    }
  }
  // Only the column is sorted; `sent` keeps the arrival's iteration order, so equality needs the
  // parameters to iterate in ascending code order.
  std::vector<ParameterCode> column(spec.sends.items().begin(), spec.sends.items().end());
  std::sort(column.begin(), column.end());
  EXPECT_EQ(sent, column) << spec.name;
}

}  // namespace kestrom::server
