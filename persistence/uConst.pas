{ Messages of the persistence runtime that its criteria report and generated units show. }
unit uConst;

{$IFDEF FPC}{$mode delphi}{$H+}{$ENDIF}

interface

resourcestring
  sWantPersistentObject = '缺少实体对象.';
  sNoCondition = '无法生成查询条件.';
  sCantGenerateSql = '无法生成 SQL 语句.';
  sNoMemberToSetValue = '没有要赋值的字段.';
  sObjectMany = '要实例化的数据太多.';
  sDataNotExist = '数据不存在.';
  sWantPropertyValueFmt = '%s 的值不能为空.';

implementation

end.
